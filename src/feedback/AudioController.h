#pragma once
#include "engine/core/Ref.h"
#include "src/utils/Singleton.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace Tilvane {

/// Plays the game's sound effects as one-shots, each only while the player's sound setting is on (read at
/// every play, so a change in the settings is heard with the next sound). Loud effects go to `audioSource`
/// at full volume, quiet ones to `lowSoundSource` at a volume set just before. Clips left unset are taken
/// from the audio library by their usual names, and missing sources are added, when it is created.
class AudioController : public Singleton<AudioController> {
public:
    ENGINE_COMPONENT_CLONE(AudioController)

    void PlayClip(const Engine::AudioClip* clip);
    /// A one-shot on the quiet source at `lowAudioDefaultVolume`.
    void PlayClipLow(const Engine::AudioClip* clip);
    /// A one-shot on the quiet source at `volume` (0 to 1), for sounds repeated in quick succession.
    void PlayClipLow(const Engine::AudioClip* clip, float volume);
    void PlayButtonClickSound();
    void PlayBlockShapePickSound();
    void PlayBlockShapePlaceSound();
    void PlayBlockShapeResetSound();
    /// 1, 2 and 3 lines have their own clip; every other count plays the fourth.
    void PlayLineBreakSound(int lines);
    /// The combo's cue over the line sound: 2 and 3 have their own clip, anything above plays the third; 1
    /// and less play nothing.
    void PlayComboSound(int level);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> lowSoundSource;
    float lowAudioDefaultVolume = 0.1f;
    const Engine::AudioClip* btnPressSound = nullptr;
    const Engine::AudioClip* addGemsSound = nullptr;
    /// No operation plays it.
    const Engine::AudioClip* addScoreSoundChord = nullptr;
    const Engine::AudioClip* addGemsSoundChord = nullptr;
    const Engine::AudioClip* blockPickSound = nullptr;
    const Engine::AudioClip* blockPlaceSound = nullptr;
    const Engine::AudioClip* blockResetSound = nullptr;
    const Engine::AudioClip* lineBreakSound1 = nullptr;
    const Engine::AudioClip* lineBreakSound2 = nullptr;
    const Engine::AudioClip* lineBreakSound3 = nullptr;
    const Engine::AudioClip* lineBreakSound4 = nullptr;
    const Engine::AudioClip* comboSound2 = nullptr;
    const Engine::AudioClip* comboSound3 = nullptr;
    const Engine::AudioClip* comboSound4 = nullptr;

protected:
    void OnAwake() override;

private:
    static bool SoundOn();
};

}  // namespace Tilvane
