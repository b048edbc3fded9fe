#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Engine {

struct AudioClipData;

/// Plays clips through SDL_mixer: each clip's samples are converted once to the device's format and kept as
/// a mixer chunk; one-shots take a free channel with their volume, loops keep one channel per source. Deferred
/// clips (the music) are made beside the main thread once the device is open; a loop asked for before its
/// samples are ready starts when they are. Every
/// call is also passed on to the output that was current before (the recorder the automation reads), so a
/// scripted window run still reports what it played. Without a sound device it stays silent.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kChannels = 24;

    /// `next` (may be null) also receives every call.
    explicit SdlAudioOutput(AudioOutput* next);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Opens the sound device; false (and silent from then on) with a message when there is none.
    bool Open(std::string* error);
    bool IsOpen() const { return open_; }

    void PlayOneShot(const AudioClip& clip, float volume) override;
    void PlayLoop(int sourceId, const AudioClip& clip, float volume) override;
    void StopLoop(int sourceId) override;
    void SetLoopVolume(int sourceId, float volume) override;
    /// Starts the loops whose samples were still being made when they were asked for; once a frame.
    void Poll();

    /// Mixer volume (0..128) for a source volume.
    static int MixerVolume(float volume);

private:
    struct Converted {
        std::shared_ptr<const AudioClipData> data;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void HaltLoop(int sourceId);
    void StartLoop(int sourceId, const AudioClip& clip, float volume);

    AudioOutput* next_;
    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::unordered_map<const AudioClipData*, std::unique_ptr<Converted>> chunks_;
    std::unordered_map<int, int> loopChannels_;
    struct PendingLoop {
        AudioClip clip;
        float volume = 0;
    };
    std::unordered_map<int, PendingLoop> pendingLoops_;
};

}  // namespace Engine
