#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/utils/Singleton.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace Tilvane {

/// The game's music: a quiet loop that starts a second after launch, follows the player's music setting
/// while the app runs (fading in and out rather than cutting), sinks lower while a game is paused and fades
/// away while the app is in the background.
class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    ENGINE_COMPONENT_CLONE(BackgroundMusic)
    BackgroundMusic();

    /// Lets the music begin (from silence, fading in) when the music setting is on.
    void StartBGMusic();
    /// Fades out and stops: the app went to the background.
    void PauseBGMusic();
    /// Fades back in: the app came back.
    void ResumeBGMusic();
    /// The profile's music setting changed; true when music is on.
    void OnMusicStatusChangedEvent(bool isMusicEnabled);

    /// The level the music is moving towards now.
    float TargetVolume() const;

    const Engine::AudioClip* BGMusicMain = nullptr;
    Engine::Ref<Engine::AudioSource> CurrentAudioSource;
    /// The music's level when nothing holds it down (the effects play at full volume).
    float musicVolume = 0.5f;
    /// Its share of that level while a game is paused.
    float pausedGameShare = 0.4f;
    /// Seconds a fade from silence to the full level takes.
    float fadeSeconds = 1.2f;

    static constexpr const char* kMusicClip = "music_main";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnAwake() override;

private:
    bool started_ = false;
    bool musicOn_ = true;
    bool appPaused_ = false;
    bool gamePaused_ = false;
    Engine::Subscription musicSetting_;
    Engine::Subscription gamePause_;
};

}  // namespace Tilvane
