/*
 * Ties type and field names, as text, to the feedback components and their members. Those strings
 * are what window files refer to, so renaming one breaks the files that use it.
 */
#include "src/feedback/FeedbackComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/feedback/AudioController.h"
#include "src/feedback/BackgroundMusic.h"
#include "src/feedback/ButtonAnimation.h"
#include "src/feedback/UIFeedback.h"

namespace Tilvane {

void RegisterFeedbackComponentTypes(Engine::ComponentTypeRegistry& registry) {
    // Clips and sources are not exposed as fields; OnAwake finds them.
    registry.Add<AudioController>("AudioController")
        .Field("lowAudioDefaultVolume", &AudioController::lowAudioDefaultVolume);
    registry.Add<UIFeedback>("UIFeedback");
    registry.Add<BackgroundMusic>("BackgroundMusic")
        .Field("musicVolume", &BackgroundMusic::musicVolume)
        .Field("pausedGameShare", &BackgroundMusic::pausedGameShare)
        .Field("fadeSeconds", &BackgroundMusic::fadeSeconds);
    registry.Add<ButtonAnimation>("ButtonAnimation").Field("doAnimate", &ButtonAnimation::doAnimate);
}

}  // namespace Tilvane
