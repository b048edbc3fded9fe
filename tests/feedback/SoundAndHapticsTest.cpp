/*
 * Plays the launched game by script and checks what it sounds and vibrates, with the player's
 * settings and the API level changed in between. Taking or dumping a log empties it, so a test
 * drains what earlier steps left, acts, and then reads what the action added; OnePress does this
 * for both logs at once. Toggle goes through the settings screen as a player would, while Relaunch
 * covers what is read at start-up. The waits in the scripts let a screen open or close before the
 * next press.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Button.h"
#include "src/feedback/AudioController.h"
#include "src/feedback/ButtonAnimation.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The sound effects and the vibrations of the real game, following the player's settings as they change.
class SoundAndHapticsTest : public GameSceneFixture {
protected:
    void SetUp() override { ASSERT_EQ(LaunchHome(), ""); }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& played : sounds.Take()) names.push_back(played.name);
        return names;
    }
    AudioController& Audio() { return *AudioController::Instance(); }
    /// Presses the settings toggle of a row and leaves the settings again.
    void Toggle(const std::string& row) {
        Run("press BtnSettings\nwait 0.5\npress " + row + "/Toggle\nwait 0.3\nback\nwait 0.5\n");
    }
    /// What one press of the play button (and back) sounded and vibrated.
    Json OnePress() {
        // The first dump throws away what is pending, and the second is taken before going back,
        // so the sounds of leaving the screen are not counted.
        Run("wait 0.3\ndump sounds haptics\npress BtnPlay\n");
        Json heard = Ask("dump sounds haptics");
        Run("wait 0.3\nback\nwait 0.5\n");
        return heard;
    }
};

TEST_F(SoundAndHapticsTest, LineBreaksAndCombosPlayTheirClipAndQuietSoundsTheirVolume) {
    Run("wait 1\n");
    sounds.Take();
    // Counts 1 to 3 have their own clip; 4, the larger 6, and the out-of-range 0 and -1 share
    // line_break_4.
    for (int lines : {1, 2, 3, 4, 6, 0, -1}) Audio().PlayLineBreakSound(lines);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"line_break_1", "line_break_2", "line_break_3", "line_break_4",
                                        "line_break_4", "line_break_4", "line_break_4"}));
    for (int level : {1, 2, 3, 4, 7, 0}) Audio().PlayComboSound(level);
    EXPECT_EQ(Played(), (std::vector<std::string>{"combo_2", "combo_3", "combo_4", "combo_4"}));
    // The explicit 0.15 comes first, so a volume that stuck to the source would show in the next
    // two calls, which expect 0.1 and 1.
    Audio().PlayClipLow(Audio().addGemsSoundChord, 0.15f);
    Audio().PlayClipLow(Audio().addGemsSoundChord);
    Audio().PlayClip(Audio().addGemsSound);
    auto played = sounds.Take();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[0].volume, 0.15f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.1f) << "the default quiet volume again";
    EXPECT_FLOAT_EQ(played[2].volume, 1.0f);
    EXPECT_EQ(played[2].name, "gems_added");
}

TEST_F(SoundAndHapticsTest, AButtonPressClicksAndTapsEachWhileItsSettingIsOn) {
    Json both = OnePress();
    EXPECT_EQ(both["sounds"], Json::parse(R"([{"name": "button_click", "volume": 1.0}])"));
    ASSERT_EQ(both["haptics"].size(), 1u);
    // The desktop reports no API level: the light tap goes by the legacy call, without amplitudes.
    const Json lightTap = Json::parse(
        R"j({"kind": "pattern", "timings": [0, 20], "amplitudes": [], "repeat": -1, "call": "vibrate(long[],int)"})j");
    EXPECT_EQ(both["haptics"][0], lightTap);

    Toggle("SoundRow");
    Json tapOnly = OnePress();
    EXPECT_EQ(tapOnly["sounds"], Json::array()) << "sound off, taken at once";
    EXPECT_EQ(tapOnly["haptics"].size(), 1u);

    // Sound goes back on before vibration goes off, so the missing tap can be put down to the
    // vibration setting alone.
    Toggle("SoundRow");
    Toggle("VibrationRow");
    Json clickOnly = OnePress();
    EXPECT_EQ(clickOnly["sounds"].size(), 1u);
    EXPECT_EQ(clickOnly["haptics"], Json::array());

    // The setting read when the profile loads, on the next start.
    ASSERT_EQ(Relaunch(std::nullopt, 5), "");
    Run("wait 1\n");
    // Nothing is toggled after the relaunch, so the missing tap has to come from the stored
    // setting.
    EXPECT_EQ(OnePress()["haptics"], Json::array());
}

TEST_F(SoundAndHapticsTest, OnADeviceTheButtonTapIsAnEffectWithItsAmplitude) {
    Engine::Application::SetOperatingSystem("Android OS 13 / API-33 (TQ3A)");
    ASSERT_EQ(Relaunch(std::nullopt, 5), "");
    Run("wait 1\n");
    Json press = OnePress();
    // Put back before the checks, since a failing ASSERT leaves the test at once and would carry
    // the device text into later tests.
    Engine::Application::SetOperatingSystem("");
    ASSERT_EQ(press["haptics"].size(), 1u);
    EXPECT_EQ(press["haptics"][0]["call"], "vibrate(VibrationEffect)");
    EXPECT_EQ(press["haptics"][0]["amplitudes"], Json::array({0, 40}));
}

TEST_F(SoundAndHapticsTest, AButtonAnimationPressesAndFeedsBackAndOnlyFeedsBackWithoutAnAnimator) {
    Run("wait 1\n");
    Engine::SceneObject* withAnimator = scene->CreateObject("Animated");
    auto* animator = withAnimator->AddComponent<Engine::Animator>();
    for (const char* state : {"Idle", "Press"}) {
        Engine::AnimatorState named;
        named.name = state;
        animator->AddState(named);
    }
    animator->AddTrigger("Press", "Press");
    withAnimator->AddComponent<Engine::Button>();
    withAnimator->AddComponent<ButtonAnimation>();
    Engine::SceneObject* plain = scene->CreateObject("Plain");
    plain->AddComponent<Engine::Button>();
    auto* plainAnimation = plain->AddComponent<ButtonAnimation>();
    // One frame lets the new components set themselves up; doAnimate is then off on the object
    // that has no Animator.
    Run("frames 1\n");
    EXPECT_FALSE(plainAnimation->doAnimate);
    sounds.Take();
    Engine::Vibrator::ClearRecords();

    withAnimator->GetComponent<Engine::Button>()->Click();
    Run("frames 1\n");
    EXPECT_EQ(animator->CurrentState(), "Press");
    // No frame runs between this click and the checks: sound and vibration come with the click
    // itself, while the animator above was given a frame before its state was read.
    plain->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Played(), (std::vector<std::string>{"button_click", "button_click"}));
    EXPECT_EQ(Engine::Vibrator::Records().size(), 2u);
}

}  // namespace
}  // namespace Tilvane::Testing
