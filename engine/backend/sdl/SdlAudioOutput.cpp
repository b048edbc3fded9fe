/*
 * Passes each play, stop and volume call to the next output first, so that output hears them even
 * when no device is open here. Sounds then go through ChunkFor, which converts a clip on first use
 * and caches the result by the address of its sample data. A loop waits in pendingLoops_ while its
 * samples are being made and sits in loopChannels_ once it has a mixer channel; Poll moves it from
 * one to the other. Open has to succeed before anything sounds, and Poll has to keep being called
 * or late loops do not start.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/audio/synth/AudioClipData.h"

namespace Engine {

SdlAudioOutput::SdlAudioOutput(AudioOutput* next) : next_(next) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Playing channels read the chunks' bytes, so they stop before any chunk is freed, and the
    // chunks go before the mixer closes.
    if (open_) Mix_HaltChannel(-1);
    for (auto& [data, c] : chunks_)
        if (c->chunk) Mix_FreeChunk(c->chunk);  // the bytes are ours, freed with the map
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

namespace {

// Without a sound card or a sound server, SDL's probe only makes the ALSA library print a page of errors
// before it fails; look first. A driver named in SDL_AUDIODRIVER is always tried.
bool NothingToPlayOn() {
#ifdef __linux__
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return false;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

bool SdlAudioOutput::Open(std::string* error) {
    if (NothingToPlayOn()) {
        if (error) *error = "no sound device (no sound card and no sound server)";
        return false;
    }
    // Each failure below undoes the steps that worked before it. open_ is still false then, so the
    // destructor closes nothing a second time.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("no sound device (") + SDL_GetError() + ")";
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = std::string("no sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may settle on another rate or channel count than the one asked for, so ChunkFor
    // converts to what is reported here.
    if (Mix_QuerySpec(&frequency_, &format_, &channels_) == 0) {
        if (error) *error = std::string("sound device without a format (") + Mix_GetError() + ")";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One-shots and loops share these channels; when all are busy a new sound is dropped.
    Mix_AllocateChannels(kChannels);
    open_ = true;
    AudioLibrary::PrepareDeferred();
    return true;
}

int SdlAudioOutput::MixerVolume(float volume) {
    // Written as a negation so that NaN also gives 0. A volume of 0.5 gives 64, and 1 or more
    // gives the full 128.
    if (!(volume > 0)) return 0;
    return volume >= 1 ? MIX_MAX_VOLUME : int(std::lround(volume * MIX_MAX_VOLUME));
}

// Returns null when there are no samples or the conversion failed. The slot is filled before the
// conversion starts, so a failed clip keeps its null chunk and is not converted again on later
// calls.
Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClip& clip) {
    std::shared_ptr<const AudioClipData> samples = clip.Samples();
    const AudioClipData* data = samples.get();
    if (!data || data->samples.empty() || data->sampleRate <= 0) return nullptr;
    auto& slot = chunks_[data];
    if (slot) return slot->chunk;
    slot = std::make_unique<Converted>();
    slot->data = samples;  // held, so that no other clip can take this address while the chunk lives
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, data->sampleRate, format_, Uint8(channels_), frequency_) < 0)
        return nullptr;
    const size_t inBytes = data->samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. For
    // example, 1,000 mono samples at 22050 Hz are 2,000 bytes and grow to about 8,000 as 16-bit
    // stereo at 44100 Hz.
    slot->bytes.resize(inBytes * size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(slot->bytes.data(), data->samples.data(), inBytes);
    if (cvt.needed) {
        cvt.len = int(inBytes);
        cvt.buf = slot->bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        slot->bytes.resize(size_t(cvt.len_cvt));
        slot->bytes.shrink_to_fit();  // the conversion needed twice the room it leaves filled
    } else {
        slot->bytes.resize(inBytes);
    }
    // The chunk points at these bytes without copying them. They must have their final size and
    // place by now, and must not be resized while the chunk exists.
    slot->chunk = Mix_QuickLoad_RAW(slot->bytes.data(), Uint32(slot->bytes.size()));
    return slot->chunk;
}

void SdlAudioOutput::PlayOneShot(const AudioClip& clip, float volume) {
    if (next_) next_->PlayOneShot(clip, volume);
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // The channel is known only after the start, and it keeps the volume of its previous sound, so
    // the volume is set for each play.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioOutput::PlayLoop(int sourceId, const AudioClip& clip, float volume) {
    if (next_) next_->PlayLoop(sourceId, clip, volume);
    if (!open_) return;
    // Both the running and the waiting loop of this source go first, so the latest request wins
    // and a source never holds two channels.
    HaltLoop(sourceId);
    pendingLoops_.erase(sourceId);
    if (clip.Ready()) return StartLoop(sourceId, clip, volume);
    clip.deferred->Prepare();  // a clip added after the device opened is made now
    pendingLoops_[sourceId] = {clip, volume};
}

void SdlAudioOutput::StartLoop(int sourceId, const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    // The last -1 repeats without end. If no channel is free the loop is given up: nothing is
    // recorded and Poll does not retry it.
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, -1) : -1;
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    loopChannels_[sourceId] = channel;
}

void SdlAudioOutput::StopLoop(int sourceId) {
    if (next_) next_->StopLoop(sourceId);
    HaltLoop(sourceId);
    // Without this, a loop stopped before its samples were ready would still start in a later
    // Poll.
    pendingLoops_.erase(sourceId);
}

void SdlAudioOutput::Poll() {
    for (auto it = pendingLoops_.begin(); it != pendingLoops_.end();) {
        if (!it->second.clip.Ready()) {
            ++it;
            continue;
        }
        const int sourceId = it->first;
        // Erasing invalidates the entry, so its clip and volume are moved out first; erase then
        // returns the next one to look at.
        PendingLoop pending = std::move(it->second);
        it = pendingLoops_.erase(it);
        StartLoop(sourceId, pending.clip, pending.volume);
    }
}

void SdlAudioOutput::HaltLoop(int sourceId) {
    auto it = loopChannels_.find(sourceId);
    if (it == loopChannels_.end()) return;
    if (open_) Mix_HaltChannel(it->second);
    loopChannels_.erase(it);
}

void SdlAudioOutput::SetLoopVolume(int sourceId, float volume) {
    if (next_) next_->SetLoopVolume(sourceId, volume);
    // A waiting loop remembers the new volume and starts with it.
    if (auto pending = pendingLoops_.find(sourceId); pending != pendingLoops_.end())
        pending->second.volume = volume;
    auto it = loopChannels_.find(sourceId);
    if (it != loopChannels_.end() && open_) Mix_Volume(it->second, MixerVolume(volume));
}

}  // namespace Engine
