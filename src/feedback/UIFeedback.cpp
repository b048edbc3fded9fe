/*
 * Pairs a sound with a light vibration for common moments. The two halves are independent:
 * AudioController checks the sound setting, HapticIfAllowed the vibration setting, so either can
 * be off, or the audio controller absent, without silencing the other.
 */
#include "src/feedback/UIFeedback.h"

#include "src/feedback/AudioController.h"
#include "src/feedback/HapticFeedbackGenerator.h"
#include "src/profile/ProfileManager.h"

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

namespace {

// The generator does not check the setting itself, so vibrations from this class must pass through
// here. Without a profile there is none.
void HapticIfAllowed(HapticFeedback::FeedbackType type) {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile && profile->IsVibrationEnabled())
        HapticFeedback::HapticFeedbackGenerator::Haptic(type, false);
}

}  // namespace

void UIFeedback::PlayHapticLight() { HapticIfAllowed(HapticFeedback::FeedbackType::LightImpact); }
void UIFeedback::PlayHapticMedium() { HapticIfAllowed(HapticFeedback::FeedbackType::MediumImpact); }
// Heavy is 80 ms at amplitude 255, against 20 ms at 40 for light.
void UIFeedback::PlayHapticHeavy() { HapticIfAllowed(HapticFeedback::FeedbackType::HeavyImpact); }

}  // namespace Tilvane
