#pragma once
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

struct AudioClipData;

/// Samples made only when a sound device is going to play them (long music that headless runs and tests
/// never hear): Prepare() starts making them beside the main thread, Get() waits for them (or makes them).
class DeferredClipData {
public:
    using Maker = std::function<std::shared_ptr<const AudioClipData>()>;
    explicit DeferredClipData(Maker make) : make_(std::move(make)) {}
    void Prepare();
    bool Ready() const;
    std::shared_ptr<const AudioClipData> Get();

private:
    Maker make_;
    std::shared_future<std::shared_ptr<const AudioClipData>> made_;
};

/// A sound by name; the samples come from the synthesised clip set, now or when first needed.
struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string clipName, std::shared_ptr<const AudioClipData> samples,
              std::shared_ptr<DeferredClipData> made = nullptr)
        : name(std::move(clipName)), data(std::move(samples)), deferred(std::move(made)) {}

    std::string name;
    std::shared_ptr<const AudioClipData> data;
    std::shared_ptr<DeferredClipData> deferred;

    /// Whether the samples can be had without waiting.
    bool Ready() const { return data || !deferred || deferred->Ready(); }
    /// The samples, made first if they are deferred; null for a clip without any.
    std::shared_ptr<const AudioClipData> Samples() const {
        return data ? data : (deferred ? deferred->Get() : nullptr);
    }
};

/// Where sources send what they play: the SDL mixer in a window, a recorder in headless runs.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    virtual void PlayLoop(int sourceId, const AudioClip& clip, float volume) {
        (void)sourceId, (void)clip, (void)volume;
    }
    virtual void StopLoop(int sourceId) { (void)sourceId; }
    virtual void SetLoopVolume(int sourceId, float volume) { (void)sourceId, (void)volume; }

    static AudioOutput* Current() { return current_; }
    static void SetCurrent(AudioOutput* o) { current_ = o; }

private:
    static inline AudioOutput* current_ = nullptr;
};

/// Clips by name, shared by the whole run.
class AudioLibrary {
public:
    static void Add(AudioClip clip) { clips_[clip.name] = std::move(clip); }
    static const AudioClip* Find(const std::string& name) {
        auto it = clips_.find(name);
        return it == clips_.end() ? nullptr : &it->second;
    }
    static void Clear() { clips_.clear(); }
    /// Starts making every deferred clip's samples (a sound device is about to play).
    static void PrepareDeferred() {
        for (auto& [name, clip] : clips_)
            if (clip.deferred) clip.deferred->Prepare();
    }

private:
    static inline std::unordered_map<std::string, AudioClip> clips_;
};

/// Plays one-shot clips (and optionally a looping clip) with a volume. A muted source, one at volume 0, or
/// one that is disabled or on an inactive object sends nothing to the output; a looping clip reaches the
/// output only while the source is audible, and follows changes of mute and volume while it plays.
class AudioSource : public Component {
public:
    ENGINE_COMPONENT_CLONE(AudioSource)
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    /// Starts the clip: looping ones play until Stop; others play once.
    void Play();
    void Stop();
    /// True while a looping clip is playing (audible or not).
    bool IsPlaying() const { return state_.playing; }

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* c) { clip_ = c; }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool Mute() const { return mute_; }
    void SetMute(bool m);
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }

    void OnDisable() override;

private:
    // What is playing belongs to this instance: a copy starts silent, with an id of its own.
    struct PlayState {
        int id = 0;
        bool playing = false;
        bool loopOnOutput = false;
        PlayState() = default;
        PlayState(const PlayState&) {}
        PlayState& operator=(const PlayState&) { return *this; }
    };
    int Id();
    bool Audible() const { return !mute_ && volume_ > 0; }
    /// Starts, stops or re-levels the loop on the output to match the state.
    void SyncLoop();
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    PlayState state_;
};

/// The recorder used by headless runs and tests: the one-shots played since the last Take(), and the loops
/// playing now by source. A run that never takes keeps the latest MaxKept one-shots.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Played {
        std::string name;
        float volume;
    };
    static constexpr size_t MaxKept = 4096;

    void PlayOneShot(const AudioClip& clip, float volume) override {
        if (played_.size() >= MaxKept) played_.erase(played_.begin());
        played_.push_back({clip.name, volume});
    }
    void PlayLoop(int sourceId, const AudioClip& clip, float volume) override {
        loops_[sourceId] = {clip.name, volume};
    }
    void StopLoop(int sourceId) override { loops_.erase(sourceId); }
    void SetLoopVolume(int sourceId, float volume) override {
        if (auto it = loops_.find(sourceId); it != loops_.end()) it->second.volume = volume;
    }
    std::vector<Played> Take() {
        std::vector<Played> out;
        out.swap(played_);
        return out;
    }
    const std::unordered_map<int, Played>& Loops() const { return loops_; }

private:
    std::vector<Played> played_;
    std::unordered_map<int, Played> loops_;
};

}  // namespace Engine
