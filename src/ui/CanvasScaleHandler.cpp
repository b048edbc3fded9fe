/*
 * Sets the canvas scaler's weight once, in Awake, from the screen's proportions.
 */
#include "src/ui/CanvasScaleHandler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Tilvane {

float CanvasScaleHandler::MatchFor(float screenWidth, float screenHeight) {
    float longer = std::max(screenWidth, screenHeight), shorter = std::min(screenWidth, screenHeight);
    // Guards the division below.
    if (shorter <= 0) return 1;
    // Orientation does not matter: 1920 x 1080 and 1080 x 1920 both give about 1.78, hence 0.5,
    // while 2048 x 1536 gives 1.33, hence 1.
    return longer / shorter < 1.75f ? 1.0f : 0.5f;
}

void CanvasScaleHandler::Awake() {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler) return;
    scaler->SetMatchWidthOrHeight(MatchFor(float(Engine::Screen::Width()), float(Engine::Screen::Height())));
}

}  // namespace Tilvane
