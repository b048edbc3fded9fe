#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// Chooses how the canvas scaler on its own object follows the screen: fit to the height on screens no
/// longer than 1.75 : 1, halfway between width and height on longer ones. Decided once, when created.
class CanvasScaleHandler : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(CanvasScaleHandler)

    /// The scaler weight (0 width, 1 height) for a screen of that size in pixels.
    static float MatchFor(float screenWidth, float screenHeight);

    void Awake() override;
};

}  // namespace Tilvane
