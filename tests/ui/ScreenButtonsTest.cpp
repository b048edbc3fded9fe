/*
 * Presses the settings toggles, the review stars and the shop button through scripted input, then
 * checks sprites, stored preferences, opened addresses and inspected state. Each test starts from
 * a launched home screen with an empty list of opened addresses. Waits between the script steps
 * give windows time to open or close and let the lockout between presses run out. The address list
 * is static state, so it is cleared on both sides of a test.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Image.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The settings toggles, the review stars and the shop on the shipped windows, pressed as a player would.
class ScreenButtonsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        Engine::Browser::ClearOpenedUrls();
        ASSERT_EQ(LaunchHome(), "");
        Run("wait 0.2\n");  // past the languages' delayed start, so that texts set in code are there
    }
    void TearDown() override {
        // The base teardown runs first, so an address opened while the game closes is cleared as
        // well.
        GameSceneFixture::TearDown();
        Engine::Browser::ClearOpenedUrls();
    }
    // A missing object, image or sprite gives an empty name, so a wrong path fails the comparison
    // instead of dereferencing null. A path such as "SoundRow/Toggle" tells apart toggles that
    // share a name.
    std::string Sprite(const std::string& image) {
        Engine::SceneObject* object = Engine::SceneInspector::FindActiveByName(*scene, image);
        const Engine::Image* picture = object ? object->GetComponent<Engine::Image>() : nullptr;
        return picture && picture->GetSprite() ? picture->GetSprite()->name : "";
    }
};

TEST_F(ScreenButtonsTest, TogglesFlipTheStoredFlagsAndEveryToggleOfAKindFollows) {
    Run("press BtnSettings\nwait 0.5\npress SoundRow/Toggle\npress SoundRow/Toggle\nwait 0.5\n");
    // A stored 1 goes with the off sprite here, despite the key's name. Had both presses counted,
    // the toggle would be back where it started.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isSoundEnabled"), 1) << "a second press within 0.25 s is ignored";
    EXPECT_EQ(Sprite("SoundRow/Toggle"), "toggle_off");
    EXPECT_EQ(Sprite("MusicRow/Toggle"), "toggle_on");
    Run("press MusicRow/Toggle\nwait 0.5\npress NotificationRow/Toggle\nwait 0.5\npress NotificationRow/Toggle\nwait 0.5\n");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isMusicEnabled"), 1);
    // Two presses 0.5 s apart both count, so this flag returns to 0, while the single music press
    // leaves 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("isNotificationEnabled"), 0);

    // Read back after a relaunch on the same store.
    TearDown();
    // The explicit teardown above is followed by the regular one at the end of the test, so
    // TearDown has to bear being called twice.
    ASSERT_EQ(LaunchHome(), "");
    Run("frames 1\npress BtnSettings\nwait 0.5\n");
    EXPECT_EQ(Sprite("SoundRow/Toggle"), "toggle_off");
    EXPECT_EQ(Sprite("MusicRow/Toggle"), "toggle_off");
    // This toggle was not pressed, which shows that the relaunch does not simply turn every toggle
    // off.
    EXPECT_EQ(Sprite("VibrationRow/Toggle"), "toggle_on");
    EXPECT_EQ(Ask("inspect txtVersion")["text"], "Version : " + Engine::Application::Version());
}

TEST_F(ScreenButtonsTest, ReviewStarsRateByHalvesAndOnlyAGoodRatingOpensTheStore) {
    struct Case {
        const char* star;
        float rating;
        bool opensStore;
    };
    // The order matters: the lower rating has to come first, while AppRated is unset and no
    // address is recorded, because the second case leaves both behind.
    for (Case c : {Case{"img-star-7", 4.0f, false}, Case{"img-star-8", 4.5f, true}}) {
        SCOPED_TRACE(c.star);
        Run(std::string("press BtnRate\nwait 0.5\npress ") + c.star + "\nwait 0.3\n");
        // Stars are numbered by halves from 0: 7 is a right half and gives (7 + 1) / 2 = 4, while
        // 8 is a left half and gives 4.5.
        EXPECT_EQ(Sprite(c.star), c.rating == 4.5f ? "star_left_filled" : "star_right_filled");
        EXPECT_EQ(Sprite("img-star-9"), "star_right_empty");
        Run("press btnSubmitReview\nwait 0.5\n");
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("AppRated"), c.opensStore);
        ASSERT_EQ(Engine::Browser::OpenedUrls().size(), c.opensStore ? 1u : 0u);
        if (c.opensStore) {
            EXPECT_EQ(Engine::Browser::OpenedUrls()[0],
                      "https://play.google.com/store/apps/details?id=" + Engine::Application::Identifier());
        }
        // Either rating closes the review window, so the next pass can press BtnRate again.
        EXPECT_EQ(Dump()["screenStack"], Json::array({"HomeScreen"}));
    }
    // Touching a lower half star keeps the run unbroken from the left.
    Run("press BtnRate\nwait 0.5\npress img-star-3\nwait 0.3\n");
    // Half 3 ends the second star, so 0 to 3 are filled, a rating of 2, and 4 is the first empty
    // one.
    EXPECT_EQ(Sprite("img-star-3"), "star_right_filled");
    EXPECT_EQ(Sprite("img-star-4"), "star_left_empty");
    EXPECT_EQ(Sprite("img-star-0"), "star_left_filled");
}

TEST_F(ScreenButtonsTest, ShopShowsTheVideoRewardAndDimsTheButtonWithoutAVideo) {
    // Availability is set before the shop opens, so the window finds no video from the start.
    Run("ad available no\npress BtnShop\nwait 0.5\n");
    EXPECT_EQ(Ask("inspect txtWatchVideoReward")["text"], "+35 Gems");
    EXPECT_EQ(Ask("inspect WatchVideoButton")["interactable"], false);
    EXPECT_NEAR(Ask("inspect WatchVideoButton")["alpha"].get<double>(), 0.5, 1e-6);
    EXPECT_TRUE(Ask("inspect CurrencyBalanceButton")["active"]) << "the balance shows while the shop is open";
    // Closed (0.3 s), 0.1 s later the balance fades out (0.3 s).
    Run("back\nwait 0.8\n");
    // The steps add up to 0.7 s, which leaves 0.1 s of the wait to spare.
    EXPECT_FALSE(Ask("inspect CurrencyBalanceButton")["active"]);
}

}  // namespace
}  // namespace Tilvane::Testing
