#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "src/feedback/BackgroundMusic.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The music of the real game as the sound device gets it: when it starts, how loud, and how it follows the
// music setting, a paused game and the app going to the background.
class BackgroundMusicTest : public GameSceneFixture {
protected:
    /// The music's level on the device, or nothing while it does not play.
    std::optional<float> Music() {
        for (const auto& [source, loop] : sounds.Loops())
            if (loop.name == BackgroundMusic::kMusicClip) return loop.volume;
        return std::nullopt;
    }
    static constexpr float kLevel = 0.5f;
};

TEST_F(BackgroundMusicTest, ItStartsASecondAfterLaunchFadingInFromSilence) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 0.95\n");
    EXPECT_FALSE(Music());
    Run("wait 0.2\n");
    ASSERT_TRUE(Music());
    EXPECT_GT(*Music(), 0.0f);
    EXPECT_LT(*Music(), 0.2f);
    Run("wait 1.5\n");
    EXPECT_FLOAT_EQ(*Music(), kLevel);
}

TEST_F(BackgroundMusicTest, TheMusicToggleFadesItOutAndBackInWhileTheAppRuns) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 3\npress BtnSettings\nwait 0.5\npress MusicRow/Toggle\nwait 0.5\n");
    ASSERT_TRUE(Music());
    EXPECT_LT(*Music(), kLevel) << "fading, not cut";
    Run("wait 1\n");
    EXPECT_FALSE(Music()) << "stopped once silent";
    Run("press MusicRow/Toggle\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Music().value_or(0), kLevel);
}

TEST_F(BackgroundMusicTest, WithMusicOffNothingStartsUntilItIsSwitchedOn) {
    ASSERT_EQ(LaunchHome(), "");
    Engine::PlayerPrefs::SetInt("isMusicEnabled", 1);
    ASSERT_EQ(Relaunch(std::nullopt, 5), "");
    Run("wait 3\n");
    EXPECT_FALSE(Music());
    Run("press BtnSettings\nwait 0.5\npress MusicRow/Toggle\nwait 1.5\n");
    ASSERT_EQ(error, "");
    EXPECT_FLOAT_EQ(Music().value_or(0), kLevel);
}

TEST_F(BackgroundMusicTest, APausedGameLowersItAndTheBackgroundSilencesIt) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 3\npress PauseButton\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Music().value_or(0), kLevel * 0.4f);
    Run("press BtnResume\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Music().value_or(0), kLevel);
    Run("pause\nwait 0.3\n");
    EXPECT_LT(Music().value_or(0), kLevel);
    Run("wait 1.5\n");
    EXPECT_FALSE(Music());
    Run("resume\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Music().value_or(0), kLevel);
}

}  // namespace
}  // namespace Tilvane::Testing
