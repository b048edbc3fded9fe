#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Stacks the active children of its object from the top down, centred, `spacing` canvas units apart and
/// `paddingTop` below the top edge, so that a hidden child leaves no hole. Arranged every frame, since
/// children come and go.
class VerticalLayoutGroup : public Component {
public:
    ENGINE_COMPONENT_CLONE(VerticalLayoutGroup)

    float spacing = 0;
    float paddingTop = 0;

    /// Places the children now.
    void Arrange();
    void OnEnable() override { Arrange(); }
    void Update(float) override { Arrange(); }
};

}  // namespace Engine
