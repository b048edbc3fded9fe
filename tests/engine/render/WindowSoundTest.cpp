/*
 * Plays generated tones through SdlAudioOutput on a real SDL_mixer and counts the busy channels
 * with Mix_Playing(-1), which looks at all channels together. The output also passes what it is
 * asked to play to a recorder, where the tests read names and volumes. Loops are keyed by a source
 * number, and a loop whose samples are still being made is started by a later Poll.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>

#include "engine/audio/synth/AudioClipData.h"
#include "engine/backend/sdl/SdlAudioOutput.h"

namespace EngineTests {
namespace {

// SDL's dummy audio driver mixes without a sound card, so the mixer path runs on any machine.
class WindowSoundTest : public ::testing::Test {
protected:
    // The output is given a pointer to this, so it is declared first and outlives it.
    Engine::RecordingAudioOutput recorder;
    std::unique_ptr<Engine::SdlAudioOutput> output;

    void SetUp() override {
        // SDL reads this variable when its audio starts, so it has to be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = std::make_unique<Engine::SdlAudioOutput>(&recorder);
        std::string error;
        // A skip here leaves out the test body, but TearDown still runs.
        if (!output->Open(&error)) GTEST_SKIP() << "no mixer even on the dummy driver: " << error;
    }
    void TearDown() override {
        output.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    // Makes a mono 16-bit sine at about a quarter of full scale. The length is rate times seconds,
    // so 22050 Hz for 0.5 s gives 11025 samples. The step is 0.05 radians per sample, so the pitch
    // rises with the rate: about 175 Hz at 22050 and 351 Hz at 44100.
    static Engine::AudioClip Tone(const char* name, int rate, float seconds) {
        auto data = std::make_shared<Engine::AudioClipData>();
        data->name = name;
        data->sampleRate = rate;
        for (int i = 0; i < int(rate * seconds); ++i)
            data->samples.push_back(int16_t(8000 * std::sin(i * 0.05)));
        return {name, data};
    }
};

TEST_F(WindowSoundTest, OneShotsPlayOnAChannelAndReachTheRecorderToo) {
    Engine::AudioClip click = Tone("click", 22050, 0.5f);  // resampled and made stereo for the device
    output->PlayOneShot(click, 0.5f);
    output->PlayOneShot(click, 1.0f);
    // Half a second of sound outlasts these few calls, so both shots are still playing when they
    // are counted.
    EXPECT_EQ(Mix_Playing(-1), 2);
    auto played = recorder.Take();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].name, "click");
    // The recorder keeps the volume as it was asked for, not converted to mixer units.
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);

    Engine::AudioClip empty{"silence", std::make_shared<Engine::AudioClipData>()};
    output->PlayOneShot(empty, 1.0f);  // nothing to play is not an error
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(WindowSoundTest, LoopsKeepOneChannelPerSourceUntilStopped) {
    Engine::AudioClip music = Tone("music", 44100, 0.2f);
    output->PlayLoop(7, music, 0.3f);
    output->PlayLoop(7, music, 0.3f);  // the same source again replaces its loop
    // Without the replacement, two channels would be busy and one of them would no longer have a
    // source to stop it by.
    EXPECT_EQ(Mix_Playing(-1), 1);
    output->SetLoopVolume(7, 1.0f);
    output->StopLoop(7);
    output->StopLoop(8);  // a source that plays nothing
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(WindowSoundTest, ADeferredLoopStartsWhenItsSamplesAreMadeAndKeepsTheLevelAskedMeanwhile) {
    // Holds the sample maker back until the test lets it go, so the "not ready yet" stage does not
    // depend on timing.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Engine::AudioClip music{"music", nullptr, std::make_shared<Engine::DeferredClipData>([released] {
                                released.wait();
                                return Tone("music", 44100, 0.2f).data;
                            })};
    // Has to return while the maker is still waiting. If the maker ran on this thread, the test
    // would stop here for good, because set_value comes later.
    music.deferred->Prepare();
    output->PlayLoop(3, music, 0.2f);
    // No channel exists yet for source 3, so the new level has to be remembered with the waiting
    // loop.
    output->SetLoopVolume(3, 0.4f);
    output->Poll();
    EXPECT_EQ(Mix_Playing(-1), 0) << "nothing to play yet, and the frame was not held up";
    release.set_value();
    while (!music.Ready()) SDL_Delay(1);
    // Ready samples do not need to start anything by themselves; this Poll is the point by which
    // the loop must be playing.
    output->Poll();
    ASSERT_EQ(Mix_Playing(-1), 1);
    // 0.4 is the level set while waiting; 0.2 here would mean the loop fell back to the one given
    // to PlayLoop.
    EXPECT_EQ(recorder.Loops().at(3).volume, 0.4f);
    output->StopLoop(3);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // Stopped before its samples were ready, it never starts.
    Engine::AudioClip later{"later", nullptr, std::make_shared<Engine::DeferredClipData>([] { return Tone("later", 44100, 0.2f).data; })};
    output->PlayLoop(4, later, 1.0f);
    output->StopLoop(4);
    // Makes sure the samples exist, so the silence after Poll can only come from the StopLoop and
    // not from a clip that is still unready.
    later.Samples();
    output->Poll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Volumes from 0 to 1 scale to 0 to MIX_MAX_VOLUME, so 0.5 gives half of it. Values outside are
// clamped, and NaN becomes silence instead of reaching an integer conversion, where its result
// would be undefined.
TEST(WindowSoundVolumeTest, VolumesMapOntoTheMixerRange) {
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(0), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(-1), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(NAN), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(0.5f), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(3), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace EngineTests
