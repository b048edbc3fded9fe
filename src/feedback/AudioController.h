#pragma once
#include "engine/core/Ref.h"
#include "src/utils/Singleton.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace Tilvane {

/// Plays the game's sound effects as one-shots on its audio source. Clips left unset are taken from the
/// audio library by their usual names when the controller is created.
class AudioController : public Singleton<AudioController> {
public:
    ENGINE_COMPONENT_CLONE(AudioController)

    void PlayClip(const Engine::AudioClip* clip);
    /// A one-shot at a reduced volume (0 to 1), for sounds repeated in quick succession.
    void PlayClipLow(const Engine::AudioClip* clip, float volume);
    void PlayButtonClickSound();
    void PlayBlockShapePickSound();
    void PlayBlockShapePlaceSound();
    void PlayBlockShapeResetSound();
    /// 1, 2 and 3 lines have their own clip; every other count plays the fourth.
    void PlayLineBreakSound(int lines);

    /// Full-volume source; one is added to the controller's object when none is set.
    Engine::Ref<Engine::AudioSource> audioSource;
    const Engine::AudioClip* btnPressSound = nullptr;
    const Engine::AudioClip* blockPickSound = nullptr;
    const Engine::AudioClip* blockPlaceSound = nullptr;
    const Engine::AudioClip* blockResetSound = nullptr;
    const Engine::AudioClip* lineBreakSound1 = nullptr;
    const Engine::AudioClip* lineBreakSound2 = nullptr;
    const Engine::AudioClip* lineBreakSound3 = nullptr;
    const Engine::AudioClip* lineBreakSound4 = nullptr;
    const Engine::AudioClip* addGemsSound = nullptr;
    const Engine::AudioClip* addGemsSoundChord = nullptr;

protected:
    void OnAwake() override;
};

}  // namespace Tilvane
