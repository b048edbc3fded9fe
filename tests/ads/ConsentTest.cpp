/*
 * Plays starts of the real game and checks the consent flow from three sides: the screen stack in
 * the dump, the keys left in PlayerPrefs, and the pairs sent through OnConsentVerifiedEvent. SetUp
 * subscribes before the first launch, so an announcement made while the game starts is caught as
 * well. A test that needs other ad settings puts them in place before it launches. Those settings
 * and the list of opened addresses are static state, which is why TearDown resets both.
 */
#include <gtest/gtest.h>

#include "engine/platform/Browser.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/ads/AdManager.h"
#include "src/ads/AdSettingsLoader.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using Ads::AdManager;
using Ads::AdSettings;
using Ads::AdSettingsLoader;
using Ads::ConsentSelection;
using Engine::PlayerPrefs;

// The data consent on the real game: first starts of a player under each setting, the answer given on the
// consent window, and what later starts and the settings make of it.
class ConsentTest : public GameSceneFixture {
protected:
    // Record-only mode has to be on before a test presses the policy button: addresses are then
    // read back from OpenedUrls. The list is emptied first, because the policy test compares it as
    // a whole.
    void SetUp() override {
        Engine::Browser::SetRecordOnly(true);
        Engine::Browser::ClearOpenedUrls();
        verified = AdManager::OnConsentVerifiedEvent.Subscribe([this](bool v, bool a) {
            announced.push_back({v, a});
        });
    }
    // The base class tears down first, and only then are the shared settings dropped. Without the
    // reset the choice of one test would carry over into the next.
    void TearDown() override {
        GameSceneFixture::TearDown();
        AdSettingsLoader::SetShared(nullptr);
        Engine::Browser::ClearOpenedUrls();
    }
    // Replaces the settings with a fresh object, so fields not named here keep their defaults.
    // Call it before the launch that should see them.
    static void UseSettings(bool enableConsent, ConsentSelection selection) {
        auto settings = std::make_shared<AdSettings>();
        settings->enableConsent = enableConsent;
        settings->consentSelection = selection;
        AdSettingsLoader::SetShared(settings);
    }
    // Looks through the whole stack and not only at its top, so a consent window covered by
    // another one still counts as asked.
    bool Asked() {
        const Json stack = Dump()["screenStack"];
        return std::find(stack.begin(), stack.end(), "ConsentSetting") != stack.end();
    }
    /// A first start, on a clean data folder.
    void FirstStart() {
        // The store must be open before it can be emptied. Emptying it here lets one test play
        // several first starts, since the answer of the round before is gone.
        OpenPrefs();
        prefs->DeleteAll();
        announced.clear();
        ASSERT_EQ(Launch(std::nullopt), "");
        Run("frames 1\n");
    }

    // Pairs of (verified, allowed) in the order they were announced since the last FirstStart.
    std::vector<std::pair<bool, bool>> announced;
    // Declared after announced and so destroyed before it, as the callback writes into that
    // vector.
    Engine::Subscription verified;
};

TEST_F(ConsentTest, TheFirstStartAsksWhenRequiredAndTheAnswerOutlivesRestarts) {
    struct Case {
        const char* button;
        int allowed;
    };
    for (const Case& c : {Case{"BtnConsentAllow", 1}, Case{"BtnConsentDeny", 0}}) {
        SCOPED_TRACE(c.button);
        FirstStart();
        ASSERT_TRUE(Asked());
        EXPECT_EQ(Dump()["popupQueue"], Json::array({"ConsentSetting"}));
        EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentRequired), 1);
        // HasKey is asked because GetInt would give a default for a missing key and hide the
        // difference between no answer and a stored 0.
        EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::kConsentVerified))
            << "nothing is decided before the answer";
        EXPECT_TRUE(announced.empty());
        Run("wait 0.6\n");
        EXPECT_EQ(Dump()["popupQueue"], Json::array({"ConsentSetting", "DailyRewardScreen"}))
            << "the daily reward waits behind the question";
        Run(std::string("press ") + c.button + "\nwait 0.5\n");
        EXPECT_FALSE(Asked());
        EXPECT_EQ(Dump()["screenStack"].back(), "DailyRewardScreen");
        EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentVerified), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentAllowed), c.allowed);
        // Comparing the whole list also proves that the answer is announced exactly once: Allow
        // gives {true, true}, Deny gives {true, false}.
        EXPECT_EQ(announced, (std::vector<std::pair<bool, bool>>{{true, c.allowed == 1}}));
        for (int start = 0; start < 2; ++start) {
            ASSERT_EQ(Relaunch(std::nullopt, 3600), "");
            Run("wait 1\n");
            EXPECT_FALSE(Asked()) << "never asked again";
            EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentAllowed), c.allowed);
            // The new manager's own fields are checked next to the stored keys, to show that a
            // start takes the earlier answer over.
            EXPECT_TRUE(AdManager::Instance()->consentVerified);
            EXPECT_EQ(AdManager::Instance()->consentAllowed, c.allowed == 1);
        }
    }
}

TEST_F(ConsentTest, WithoutARequirementNothingIsAskedAndNoPersonalisedUseIsStored) {
    // Either setting alone is enough to drop the question: first consent is off although the
    // selection requires it for all, then consent is on but not required.
    for (auto [enable, selection] :
         {std::pair{false, ConsentSelection::RequiredAll}, std::pair{true, ConsentSelection::NotRequired}}) {
        UseSettings(enable, selection);
        FirstStart();
        EXPECT_FALSE(Asked());
        EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentVerified), 1);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentAllowed, -1), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::kConsentRequired)) << "the settings offer no data option";
        EXPECT_EQ(announced, (std::vector<std::pair<bool, bool>>{{true, false}}));
        // The daily reward opens by itself after the start and has to be closed before the
        // settings button can be pressed.
        Run("wait 0.6\npress BtnCloseDaily\nwait 0.5\npress BtnSettings\nwait 0.5\n");
        ASSERT_EQ(Dump()["screenStack"].back(), "Settings");
        EXPECT_FALSE(Ask("inspect BtnDataSettings")["active"]);
    }
}

// Entering a mode directly leaves both keys unwritten, so the question is only put off: the next
// start without a mode still finds nothing decided.
TEST_F(ConsentTest, ARunEnteringAModeAsksNothingAndTheNextStartAsks) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::kConsentVerified));
    EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::kConsentRequired));
    ASSERT_EQ(Relaunch(std::nullopt, 60), "");
    Run("frames 1\n");
    EXPECT_TRUE(Asked());
}

TEST_F(ConsentTest, OnceAskedTheSettingsOfferTheDataOptionWhichAsksAgain) {
    FirstStart();
    Run("press BtnConsentAllow\nwait 0.5\n");
    // The daily reward behind it, then the settings.
    Run("wait 0.5\npress BtnCloseDaily\nwait 0.5\npress BtnSettings\nwait 0.5\n");
    ASSERT_TRUE(Ask("inspect BtnDataSettings")["active"]) << "the consent request stored ConsentRequired";
    Run("press BtnDataSettings\nwait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "ConsentSetting");
    Run("back\nwait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "ConsentSetting") << "the question must be answered";
    // The second answer replaces the first: Allow had stored 1, and Deny turns it into 0. The
    // window then gives way to the settings it was opened from.
    Run("press BtnConsentDeny\nwait 0.5\n");
    EXPECT_EQ(Dump()["screenStack"].back(), "Settings");
    EXPECT_EQ(PlayerPrefs::GetInt(AdManager::kConsentAllowed), 0);
}

TEST_F(ConsentTest, ThePrivacyPolicyOpensAMomentAfterThePressAndTheQuestionStays) {
    FirstStart();
    // The two checks bracket the delay: nothing is opened 0.1 s after the press, and the address
    // is there at 0.25 s.
    Run("press BtnPrivacyPolicy\nwait 0.1\n");
    EXPECT_TRUE(Engine::Browser::OpenedUrls().empty());
    Run("wait 0.15\n");
    EXPECT_EQ(Engine::Browser::OpenedUrls(), std::vector<std::string>{"https://tilvane.example/privacy"});
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::kConsentVerified));
}

}  // namespace
}  // namespace Tilvane::Testing
