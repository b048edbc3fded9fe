#include "src/feedback/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace Tilvane {

static void TakeFromLibrary(const Engine::AudioClip*& clip, const char* name) {
    if (!clip) clip = Engine::AudioLibrary::Find(name);
}

void AudioController::OnAwake() {
    if (!audioSource) {
        audioSource = GetComponent<Engine::AudioSource>();
        if (!audioSource) audioSource = GetSceneObject()->AddComponent<Engine::AudioSource>();
    }
    TakeFromLibrary(btnPressSound, "button_click");
    TakeFromLibrary(blockPickSound, "shape_pick");
    TakeFromLibrary(blockPlaceSound, "shape_place");
    TakeFromLibrary(blockResetSound, "shape_reset");
    TakeFromLibrary(lineBreakSound1, "line_break_1");
    TakeFromLibrary(lineBreakSound2, "line_break_2");
    TakeFromLibrary(lineBreakSound3, "line_break_3");
    TakeFromLibrary(lineBreakSound4, "line_break_4");
    TakeFromLibrary(addGemsSound, "gems_added");
    TakeFromLibrary(addGemsSoundChord, "gems_counter");
}

void AudioController::PlayClip(const Engine::AudioClip* clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void AudioController::PlayClipLow(const Engine::AudioClip* clip, float volume) {
    if (audioSource && clip) audioSource->PlayOneShot(clip, volume);
}

void AudioController::PlayButtonClickSound() { PlayClip(btnPressSound); }
void AudioController::PlayBlockShapePickSound() { PlayClip(blockPickSound); }
void AudioController::PlayBlockShapePlaceSound() { PlayClip(blockPlaceSound); }
void AudioController::PlayBlockShapeResetSound() { PlayClip(blockResetSound); }

void AudioController::PlayLineBreakSound(int lines) {
    switch (lines) {
        case 1: PlayClip(lineBreakSound1); break;
        case 2: PlayClip(lineBreakSound2); break;
        case 3: PlayClip(lineBreakSound3); break;
        default: PlayClip(lineBreakSound4); break;
    }
}

}  // namespace Tilvane
