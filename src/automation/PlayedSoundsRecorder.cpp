/*
 * Puts itself in front of the current audio output and hands calls on to it when there is one.
 * Starting a one-shot or a loop also notes the clip's name; stopping a loop or changing its volume
 * notes nothing.
 */
#include "src/automation/PlayedSoundsRecorder.h"

namespace Tilvane {

PlayedSoundsRecorder::PlayedSoundsRecorder() : next_(Engine::AudioOutput::Current()) {
    Engine::AudioOutput::SetCurrent(this);
}

PlayedSoundsRecorder::~PlayedSoundsRecorder() {
    // An output installed after this one stays in place.
    if (Engine::AudioOutput::Current() == this) Engine::AudioOutput::SetCurrent(next_);
}

std::vector<std::string> PlayedSoundsRecorder::Take() {
    std::vector<std::string> out;
    // The swap leaves the member empty, so each name is handed out once.
    out.swap(played_);
    return out;
}

void PlayedSoundsRecorder::PlayOneShot(const Engine::AudioClip& clip, float volume) {
    played_.push_back(clip.name);
    if (next_) next_->PlayOneShot(clip, volume);
}

void PlayedSoundsRecorder::PlayLoop(int sourceId, const Engine::AudioClip& clip, float volume) {
    played_.push_back(clip.name);
    if (next_) next_->PlayLoop(sourceId, clip, volume);
}

void PlayedSoundsRecorder::StopLoop(int sourceId) {
    if (next_) next_->StopLoop(sourceId);
}

void PlayedSoundsRecorder::SetLoopVolume(int sourceId, float volume) {
    if (next_) next_->SetLoopVolume(sourceId, volume);
}

}  // namespace Tilvane
