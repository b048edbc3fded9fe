#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/audio/synth/AudioClipData.h"
#include "engine/backend/sdl/SdlAudioOutput.h"

namespace EngineTests {
namespace {

// SDL's dummy audio driver mixes without a sound card, so the mixer path runs on any machine.
class WindowSoundTest : public ::testing::Test {
protected:
    Engine::RecordingAudioOutput recorder;
    std::unique_ptr<Engine::SdlAudioOutput> output;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = std::make_unique<Engine::SdlAudioOutput>(&recorder);
        std::string error;
        if (!output->Open(&error)) GTEST_SKIP() << "no mixer even on the dummy driver: " << error;
    }
    void TearDown() override {
        output.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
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
    EXPECT_EQ(Mix_Playing(-1), 2);
    auto played = recorder.Take();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].name, "click");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);

    Engine::AudioClip empty{"silence", std::make_shared<Engine::AudioClipData>()};
    output->PlayOneShot(empty, 1.0f);  // nothing to play is not an error
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(WindowSoundTest, LoopsKeepOneChannelPerSourceUntilStopped) {
    Engine::AudioClip music = Tone("music", 44100, 0.2f);
    output->PlayLoop(7, music, 0.3f);
    output->PlayLoop(7, music, 0.3f);  // the same source again replaces its loop
    EXPECT_EQ(Mix_Playing(-1), 1);
    output->SetLoopVolume(7, 1.0f);
    output->StopLoop(7);
    output->StopLoop(8);  // a source that plays nothing
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(WindowSoundVolumeTest, VolumesMapOntoTheMixerRange) {
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(0), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(-1), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(NAN), 0);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(0.5f), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Engine::SdlAudioOutput::MixerVolume(3), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace EngineTests
