#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectPatch.h"

namespace Engine {

/// A second placement of its object's layout rectangle, taken while the main canvas is in landscape and
/// undone when it turns back to portrait. Only the fields the patch names move: what the code sets on the
/// rectangle otherwise (a size fitted at run time) is left alone. A window file writes it as a node's
/// `rectLandscape`.
class LandscapeRect : public Component {
public:
    ENGINE_COMPONENT_CLONE(LandscapeRect)

    /// What changes in landscape, as a `rect` object reads.
    RectPatch landscape;

    /// Whether the landscape placement is on the rectangle now.
    bool Applied() const { return applied_; }
    /// Puts the landscape placement on (true) or takes it off, at once.
    void Follow(bool landscapeNow);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool applied_ = false;
    RectPatch portrait_;
    Subscription turned_;
};

}  // namespace Engine
