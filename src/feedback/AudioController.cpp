/*
 * Fills in the sources and clips that were left unset, then turns each named game moment into a
 * one-shot on one of two sources. OnAwake has to run before the first sound, since it supplies
 * both. Every play passes through SoundOn first. The quiet path also writes a volume to its
 * source, which is why it does not share the loud one.
 */
#include "src/feedback/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WiringLog.h"
#include "src/profile/ProfileManager.h"

namespace Tilvane {

namespace {

// The pointer comes in by reference, so a clip already set is kept and an empty one is filled in
// place. A failed lookup is only reported: the pointer stays null and the other clips are still
// looked up.
void TakeFromLibrary(const Engine::AudioClip*& clip, const char* name) {
    if (!clip) clip = Engine::AudioLibrary::Find(name);
    if (!clip) Engine::WiringLog::Report(std::string("AudioController: no sound clip \"") + name + "\"");
}

// The quiet source is a second one on the same object, so a missing one is added after the loud one.
Engine::AudioSource* SourceAt(Engine::SceneObject& object, size_t index) {
    // With one source on the object, index 0 returns it and index 1 adds a second; with none,
    // index 1 would add two.
    std::vector<Engine::AudioSource*> sources = object.GetComponents<Engine::AudioSource>();
    while (sources.size() <= index) sources.push_back(object.AddComponent<Engine::AudioSource>());
    return sources[index];
}

}  // namespace

void AudioController::OnAwake() {
    if (!audioSource) audioSource = SourceAt(*GetSceneObject(), 0);
    if (!lowSoundSource) lowSoundSource = SourceAt(*GetSceneObject(), 1);
    TakeFromLibrary(btnPressSound, "button_click");
    TakeFromLibrary(addGemsSound, "gems_added");
    TakeFromLibrary(addScoreSoundChord, "score_chord");
    TakeFromLibrary(addGemsSoundChord, "gems_counter");
    TakeFromLibrary(blockPickSound, "shape_pick");
    TakeFromLibrary(blockPlaceSound, "shape_place");
    TakeFromLibrary(blockResetSound, "shape_reset");
    TakeFromLibrary(lineBreakSound1, "line_break_1");
    TakeFromLibrary(lineBreakSound2, "line_break_2");
    TakeFromLibrary(lineBreakSound3, "line_break_3");
    TakeFromLibrary(lineBreakSound4, "line_break_4");
    TakeFromLibrary(comboSound2, "combo_2");
    TakeFromLibrary(comboSound3, "combo_3");
    TakeFromLibrary(comboSound4, "combo_4");
}

// No profile counts as sound off.
bool AudioController::SoundOn() {
    ProfileManager* profile = ProfileManager::Instance();
    return profile && profile->IsSoundEnabled();
}

void AudioController::PlayClip(const Engine::AudioClip* clip) {
    if (SoundOn() && audioSource) audioSource->PlayOneShot(clip);
}

void AudioController::PlayClipLow(const Engine::AudioClip* clip) { PlayClipLow(clip, lowAudioDefaultVolume); }

void AudioController::PlayClipLow(const Engine::AudioClip* clip, float volume) {
    if (!SoundOn() || !lowSoundSource) return;
    // The volume is a state of the source, so it is written before every play; otherwise a sound
    // would take the level of the one before.
    lowSoundSource->SetVolume(volume);
    lowSoundSource->PlayOneShot(clip);
}

void AudioController::PlayButtonClickSound() { PlayClip(btnPressSound); }
void AudioController::PlayBlockShapePickSound() { PlayClip(blockPickSound); }
void AudioController::PlayBlockShapePlaceSound() { PlayClip(blockPlaceSound); }
void AudioController::PlayBlockShapeResetSound() { PlayClip(blockResetSound); }

void AudioController::PlayLineBreakSound(int lines) {
    switch (lines) {
        case 1:
            return PlayClip(lineBreakSound1);
        case 2:
            return PlayClip(lineBreakSound2);
        case 3:
            return PlayClip(lineBreakSound3);
        // A count of 0 lands here too, so a caller that cleared nothing must not call.
        default:
            return PlayClip(lineBreakSound4);
    }
}

void AudioController::PlayComboSound(int level) {
    if (level < 2) return;
    // Level 5, being neither 2 nor 3, falls through to comboSound4.
    PlayClip(level == 2 ? comboSound2 : level == 3 ? comboSound3 : comboSound4);
}

}  // namespace Tilvane
