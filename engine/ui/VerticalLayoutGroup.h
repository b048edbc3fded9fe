#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Stacks the active children of its object from its top edge down, centred across, each at its own
/// height and `spacing` apart, starting `paddingTop` below the top. It places them whenever it is enabled
/// and every frame, so children added, removed, shown or hidden at run time fall into place.
///
///     list->AddComponent<VerticalLayoutGroup>()->SetSpacing(20);
class VerticalLayoutGroup : public Component {
public:
    ENGINE_COMPONENT_CLONE(VerticalLayoutGroup)

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float PaddingTop() const { return paddingTop_; }
    void SetPaddingTop(float padding) { paddingTop_ = padding; }

    /// Places the children now.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void Update(float) override { Arrange(); }

private:
    float spacing_ = 0;
    float paddingTop_ = 0;
};

}  // namespace Engine
