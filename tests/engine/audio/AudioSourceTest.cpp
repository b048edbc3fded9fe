/*
 * Checks what an audio source passes on to the current output, without playing any sound. A
 * recording output stands in for the device: one-shots are read back with Take, while loop events
 * gather as short strings in order. Speaker ties a scene, the recorder, two clips and a source
 * together and installs the recorder for its lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

// Records loops starting, stopping and changing level as well as one-shots.
class LoopRecorder : public RecordingAudioOutput {
public:
    std::vector<std::string> loops;
    void PlayLoop(int id, const AudioClip& clip, float volume) override {
        RecordingAudioOutput::PlayLoop(id, clip, volume);
        // std::to_string writes six decimals, so four characters keep two of them: 0.5 becomes
        // "0.50".
        loops.push_back("start " + clip.name + " " + std::to_string(volume).substr(0, 4));
    }
    void StopLoop(int) override { loops.push_back("stop"); }
    void SetLoopVolume(int, float volume) override { loops.push_back("level " + std::to_string(volume).substr(0, 4)); }
};

// The current output is a global pointer to the member here. The destructor clears it before that
// member is destroyed, so no later test reaches a dead recorder. Only one Speaker should exist at
// a time.
struct Speaker {
    Scene scene;
    LoopRecorder out;
    AudioClip pop{"Pop", nullptr};
    AudioClip music{"Music", nullptr};
    AudioSource* source = scene.CreateObject("Audio")->AddComponent<AudioSource>();
    Speaker() { AudioOutput::SetCurrent(&out); }
    ~Speaker() { AudioOutput::SetCurrent(nullptr); }
};

TEST(AudioSourceTest, OneShotsReachTheOutputOnlyWhenAudible) {
    struct Case {
        const char* what;
        bool mute;
        float volume, scale;
        bool active;
        std::vector<float> played;
    };
    // The expected volume is volume times scale, limited to 1, as 1 × 3 shows. At zero the output
    // gets no call at all, rather than one with volume 0.
    const Case cases[] = {
        {"plain", false, 1, 1, true, {1}},
        {"volume times scale", false, 0.5f, 0.5f, true, {0.25f}},
        {"clamped to full volume", false, 1, 3, true, {1}},
        {"muted", true, 1, 1, true, {}},
        {"silent", false, 0, 1, true, {}},
        {"silent scale", false, 1, 0, true, {}},
        {"inactive object", false, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh speaker for each case keeps mute, volume and the active flag from carrying over.
        Speaker s;
        s.source->SetMute(c.mute);
        s.source->SetVolume(c.volume);
        s.source->GetSceneObject()->SetActive(c.active);
        s.source->PlayOneShot(&s.pop, c.scale);
        std::vector<float> volumes;
        for (auto& p : s.out.Take()) volumes.push_back(p.volume);
        EXPECT_EQ(volumes, c.played) << c.what;
    }
}

TEST(AudioSourceTest, WithoutAnOutputOrAClipNothingPlays) {
    Speaker s;
    s.source->PlayOneShot(nullptr);
    // The source must cope with no output being set, for one-shots as well as for Play.
    AudioOutput::SetCurrent(nullptr);
    s.source->PlayOneShot(&s.pop);
    s.source->SetClip(&s.pop);
    s.source->Play();
    AudioOutput::SetCurrent(&s.out);
    EXPECT_TRUE(s.out.Take().empty());
}

TEST(AudioSourceTest, LoopFollowsMuteVolumeAndDisable) {
    Speaker s;
    s.source->SetClip(&s.music);
    s.source->SetLoop(true);
    s.source->SetMute(true);
    s.source->Play();
    EXPECT_TRUE(s.source->IsPlaying());
    EXPECT_TRUE(s.out.loops.empty());  // muted: playing, but nothing reaches the output
    // Unmuting starts the loop at full volume, 0.5 only changes its level, 0 stops it, 1 starts it
    // anew and disabling stops it again. This gives the five events below in that order.
    s.source->SetMute(false);
    s.source->SetVolume(0.5f);
    s.source->SetVolume(0);
    s.source->SetVolume(1);
    s.source->SetEnabled(false);
    EXPECT_FALSE(s.source->IsPlaying());
    EXPECT_EQ(s.out.loops, (std::vector<std::string>{"start Music 1.00", "level 0.50", "stop", "start Music 1.00", "stop"}));
}

TEST(AudioSourceTest, ACopyStartsSilent) {
    Speaker s;
    s.source->SetClip(&s.music);
    s.source->SetLoop(true);
    s.source->Play();
    SceneObject* copy = s.scene.Instantiate(*s.source->GetSceneObject());
    auto* other = copy->GetComponent<AudioSource>();
    // The copy shares the clip but not the playing state, even though the original is playing when
    // it is copied.
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_EQ(other->Clip(), &s.music);
}

}  // namespace
}  // namespace Engine
