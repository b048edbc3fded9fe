#include "src/feedback/UIFeedback.h"

#include "src/feedback/AudioController.h"

namespace Tilvane {

void UIFeedback::PlayButtonPressEffect() {
    if (auto* audio = AudioController::Instance()) audio->PlayButtonClickSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePickEffect() {
    if (auto* audio = AudioController::Instance()) audio->PlayBlockShapePickSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapePlaceEffect() {
    if (auto* audio = AudioController::Instance()) audio->PlayBlockShapePlaceSound();
    PlayHapticLight();
}

void UIFeedback::PlayBlockShapeResetEffect() {
    if (auto* audio = AudioController::Instance()) audio->PlayBlockShapeResetSound();
    PlayHapticLight();
}

// The vibration patterns and the player's vibration setting arrive with the haptic generator; until then
// these moments are silent on the vibrator.
void UIFeedback::PlayHapticLight() {}
void UIFeedback::PlayHapticMedium() {}
void UIFeedback::PlayHapticHeavy() {}

}  // namespace Tilvane
