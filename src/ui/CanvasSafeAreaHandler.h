#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tilvane {

/// Makes room for a display cut-out at the top: when the safe area stops short of the screen's top edge, the
/// own layout rectangle takes the authored offsets; otherwise it stays as authored. Decided once, when
/// created.
class CanvasSafeAreaHandler : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(CanvasSafeAreaHandler)

    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;

    /// Pixels between the top of the safe area and the top of the screen.
    static float TopInset(float screenHeight, Engine::Rect safeArea);

    void Awake() override;
};

}  // namespace Tilvane
