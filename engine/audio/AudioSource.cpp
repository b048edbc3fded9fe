/*
 * A one-shot goes straight to the current output, while a loop is tracked by two flags, wanted and
 * on the output, which SyncLoop brings together after play, stop, mute or volume changes. Deferred
 * samples live in one shared future, so Prepare and Get use the same result whichever comes first.
 */
#include "engine/audio/AudioSource.h"

namespace Engine {

void DeferredClipData::Prepare() {
    if (!made_.valid()) made_ = std::async(std::launch::async, make_).share();
}

bool DeferredClipData::Ready() const {
    return made_.valid() && made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const AudioClipData> DeferredClipData::Get() {
    // Runs the maker on the calling thread inside get(), with no extra thread.
    if (!made_.valid()) made_ = std::async(std::launch::deferred, make_).share();
    return made_.get();
}

namespace {
int nextSourceId = 1;
}  // namespace

int AudioSource::Id() {
    if (state_.id == 0) state_.id = nextSourceId++;
    return state_.id;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    AudioOutput* out = AudioOutput::Current();
    if (!clip || !out || !Audible() || !IsActiveAndEnabled()) return;
    float volume = volume_ * volumeScale;
    // Written as a negation so that NaN is dropped too.
    if (!(volume > 0)) return;
    out->PlayOneShot(*clip, volume > 1 ? 1 : volume);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    if (!loop_) {
        PlayOneShot(clip_);
        return;
    }
    if (state_.playing) return;
    state_.playing = true;
    SyncLoop();
}

void AudioSource::Stop() {
    state_.playing = false;
    SyncLoop();
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Re-levels a loop already sounding; SyncLoop handles starting it, or stopping it at volume 0.
    if (state_.loopOnOutput && Audible())
        if (AudioOutput* out = AudioOutput::Current()) out->SetLoopVolume(Id(), volume_);
    SyncLoop();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    SyncLoop();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SyncLoop() {
    bool want = state_.playing && Audible() && clip_;
    if (want == state_.loopOnOutput) return;
    AudioOutput* out = AudioOutput::Current();
    if (!out) {
        // Cleared so that a later sync with an output starts the loop again.
        state_.loopOnOutput = false;
        return;
    }
    if (want)
        out->PlayLoop(Id(), *clip_, volume_);
    else
        out->StopLoop(Id());
    state_.loopOnOutput = want;
}

}  // namespace Engine
