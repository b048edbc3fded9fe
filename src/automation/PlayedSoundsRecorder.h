#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Tilvane {

/// Notes the name of every clip the game plays and passes the sound on to the output that was current when
/// it was installed (the mixer in a window, the recorder in a headless run), so automation can report what
/// was heard without taking the sound away. Installed for as long as it lives.
class PlayedSoundsRecorder : public Engine::AudioOutput {
public:
    PlayedSoundsRecorder();
    ~PlayedSoundsRecorder() override;
    PlayedSoundsRecorder(const PlayedSoundsRecorder&) = delete;
    PlayedSoundsRecorder& operator=(const PlayedSoundsRecorder&) = delete;

    /// The clip names played since the last call, in order.
    std::vector<std::string> Take();

    void PlayOneShot(const Engine::AudioClip& clip, float volume) override;
    void PlayLoop(int sourceId, const Engine::AudioClip& clip, float volume) override;
    void StopLoop(int sourceId) override;
    void SetLoopVolume(int sourceId, float volume) override;

private:
    Engine::AudioOutput* next_;
    std::vector<std::string> played_;
};

}  // namespace Tilvane
