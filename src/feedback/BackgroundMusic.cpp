/*
 * Moves one looping source towards a target volume, frame by frame. The delayed start, the events
 * and the app's pause calls only set flags; TargetVolume turns the flags into a level, and Update
 * alone starts, fades and stops the source. Another reason to quieten the music therefore belongs
 * in TargetVolume, not in a direct call on the source.
 */
#include "src/feedback/BackgroundMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WiringLog.h"
#include "src/game/GamePlayUI.h"
#include "src/profile/ProfileManager.h"

namespace Tilvane {

// Start invokes the operation by this name, so the two strings must match.
BackgroundMusic::BackgroundMusic() { RegisterOperation("StartBGMusic", &BackgroundMusic::StartBGMusic); }

void BackgroundMusic::OnAwake() {
    if (!CurrentAudioSource) {
        CurrentAudioSource = GetComponent<Engine::AudioSource>();
        if (!CurrentAudioSource) CurrentAudioSource = GetSceneObject()->AddComponent<Engine::AudioSource>();
    }
    if (!BGMusicMain) BGMusicMain = Engine::AudioLibrary::Find(kMusicClip);
    if (!BGMusicMain)
        Engine::WiringLog::Report(std::string("BackgroundMusic: no music clip \"") + kMusicClip + "\"");
    CurrentAudioSource->SetClip(BGMusicMain);
    CurrentAudioSource->SetLoop(true);
    CurrentAudioSource->SetVolume(0);
}

void BackgroundMusic::Start() { Invoke("StartBGMusic", 1.0); }

void BackgroundMusic::OnEnable() {
    // Both handlers capture a bare this, so their subscriptions are members that OnDisable drops.
    musicSetting_ = ProfileManager::OnMusicStatusChangedEvent.Subscribe(
        [this](bool on) { OnMusicStatusChangedEvent(on); });
    gamePause_ =
        GamePlayUI::OnGamePausedEvent.Subscribe([this](GameMode, bool paused) { gamePaused_ = paused; });
}

void BackgroundMusic::OnDisable() {
    musicSetting_.Reset();
    gamePause_.Reset();
}

void BackgroundMusic::StartBGMusic() {
    ProfileManager* profile = ProfileManager::Instance();
    musicOn_ = profile && profile->IsMusicEnabled();
    started_ = true;
}

void BackgroundMusic::PauseBGMusic() { appPaused_ = true; }
void BackgroundMusic::ResumeBGMusic() { appPaused_ = false; }
void BackgroundMusic::OnMusicStatusChangedEvent(bool isMusicEnabled) { musicOn_ = isMusicEnabled; }
void BackgroundMusic::OnApplicationPause(bool paused) { paused ? PauseBGMusic() : ResumeBGMusic(); }

float BackgroundMusic::TargetVolume() const {
    if (!started_ || !musicOn_ || appPaused_) return 0;
    // With the defaults a paused game gives 0.5 * 0.4 = 0.2.
    return gamePaused_ ? musicVolume * pausedGameShare : musicVolume;
}

void BackgroundMusic::Update(float dt) {
    Engine::AudioSource* source = CurrentAudioSource.Get();
    if (!source || !BGMusicMain) return;
    const float target = TargetVolume();
    const float volume = source->Volume();
    if (target > 0 && !source->IsPlaying()) source->Play();
    // With the defaults the pace is 0.5 / 1.2, about 0.42 a second, so sinking from 0.5 to 0.2
    // takes 0.72 seconds. The clamp lands exactly on the target, which the equality tests here and
    // below rely on.
    if (volume != target) {
        // The same pace up and down, so a fade from the paused-game level is short.
        const float step = fadeSeconds > 0 ? musicVolume / fadeSeconds * dt : 1.0f;
        source->SetVolume(volume < target ? std::min(target, volume + step)
                                          : std::max(target, volume - step));
    }
    // Stopping waits until the fade has reached 0, so the music is not cut off.
    if (target == 0 && source->Volume() == 0 && source->IsPlaying()) source->Stop();
}

}  // namespace Tilvane
