/*
 * Follows the localization manager from its delayed initialisation through the choice of a
 * starting language and later choices by the player to the destruction of its object. A stored
 * code that an offered language has comes first, then the device locale if detection is on; with
 * detection off the default position decides. Tests write the settings, start the manager and
 * judge it by its lookups, the stored code, its events and the log. Those that start several
 * managers in a loop destroy each one and run a frame before the next, because preferences, log
 * and events outlive a manager.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/game/NumberFormat.h"
#include "src/localization/LocalizationLog.h"
#include "tests/localization/LocalizationFixture.h"

namespace Tilvane::Localization {
namespace {

using Engine::PlayerPrefs;
using Testing::TestLanguage;

class LocalizationManagerTest : public Testing::LocalizationFixture {
protected:
    std::string Stored() const {
        // The fallback is no language code, so a missing key cannot pass for a stored choice.
        return PlayerPrefs::GetString(LocalizationManager::kCurrentLangKey, "<none>");
    }
};

TEST_F(LocalizationManagerTest, LooksUpNothingUntilItsDelayedInitialisationThenTheCurrentLanguage) {
    SetDeviceLocale("fr_FR.UTF-8");
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = CreateManager();
    // At 60 frames a second this takes 5 frames, about 0.083 s, and the Run(0.04) below ends at
    // frame 8, about 0.133 s. The initialisation must fall between the two, so a change of
    // kInitialiseDelay may need new times here.
    Run(0.08);
    EXPECT_FALSE(manager->hasInitialised);
    // Before initialisation a lookup gives the same empty text as an unknown tag does later, so
    // only hasInitialised tells the two apart.
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "");
    Run(0.04);
    EXPECT_TRUE(manager->hasInitialised);
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Bonjour");
    EXPECT_EQ(manager->GetTextWithTag("txtMissing"), "");
}

TEST_F(LocalizationManagerTest,
       AFirstStartTakesTheDeviceLanguageAndOnlyANonEnglishOneReplacesTheAuthoredTexts) {
    struct Case {
        const char* locale;
        const char* code;
        bool changed;
    };
    // The language part of the locale decides: en_GB gives EN whatever its region, and ru_RU works
    // without an encoding.
    for (Case c :
         {Case{"fr_FR.UTF-8", "FR", true}, Case{"en_GB.UTF-8", "EN", false}, Case{"ru_RU", "RU", true}}) {
        SCOPED_TRACE(c.locale);
        // The code stored by the previous case would otherwise win over the new locale.
        PlayerPrefs::DeleteAll();
        SetDeviceLocale(c.locale);
        UseLanguages(ThreeLanguages());
        LocalizationManager* manager = StartManager();
        ASSERT_NE(manager->GetCurrentLanguage(), nullptr);
        EXPECT_EQ(manager->GetCurrentLanguage()->languageCode, c.code);
        EXPECT_EQ(Stored(), c.code);
        // The flag is not a sign that a language was picked: for en_GB the code EN is detected and
        // stored, yet the flag stays false.
        EXPECT_EQ(manager->hasLanguageChanged, c.changed);
        EXPECT_TRUE(manager->isLocalizationSupported);
        scene.Destroy(manager->GetSceneObject());
        Frame();
    }
}

TEST_F(LocalizationManagerTest, TheStoredChoiceWinsOverTheDeviceLanguage) {
    SetDeviceLocale("fr_FR.UTF-8");
    UseLanguages(ThreeLanguages());
    // The key is written out rather than taken from kCurrentLangKey, so renaming it fails here
    // instead of silently losing saved choices.
    PlayerPrefs::SetString("currentLang", "RU");
    LocalizationManager* manager = StartManager();
    EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Привет");
}

TEST_F(LocalizationManagerTest, WithoutDetectionTheDefaultCountsOnlyOfferedLanguages) {
    // Disabled, code-less and file-less languages are not offered, so position 2 is Russian.
    UseLanguages({{"German", "DE", {{"txtHello", "Hallo"}}, false},
                  {"English", "EN", {{"txtHello", "Hello"}}},
                  {"Nameless", "", {{"txtHello", "?"}}},
                  {"Greek", "EL", {}, true, false},
                  {"French", "FR", {{"txtHello", "Bonjour"}}},
                  {"Russian", "RU", {{"txtHello", "Привет"}}}},
                 2, false);
    LocalizationManager* manager = StartManager();
    // English, French and Russian remain, at positions 0, 1 and 2. Counted over the unfiltered
    // list, position 2 would be the language without a code.
    ASSERT_EQ(manager->allLocalizedLanaguages.size(), 3u);
    EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
    // A language taken from the default position is stored just as a detected one is.
    EXPECT_EQ(Stored(), "RU");
}

TEST_F(LocalizationManagerTest, ADefaultOutsideTheOfferedListFallsBackToTheBareEnglishLanguage) {
    // The valid positions are 0 to 2, so 3 is the first one past the end.
    for (int index : {3, -1, 1000}) {
        SCOPED_TRACE(index);
        PlayerPrefs::DeleteAll();
        UseLanguages(ThreeLanguages(), index, false);
        LocalizationManager* manager = StartManager();
        ASSERT_TRUE(manager->currentLanaguage);
        EXPECT_EQ(manager->currentLanaguage->languageCode, "EN");
        // This is not the English of the settings, whose file is "lang/EN": it has the code EN but
        // no file, and therefore no texts.
        EXPECT_EQ(manager->currentLanaguage->localizedTextFile, "");
        EXPECT_TRUE(manager->localizedTags.empty());
        EXPECT_FALSE(manager->hasLanguageChanged);
        // The fallback is not stored, so a later start with corrected settings is free to choose
        // again.
        EXPECT_FALSE(PlayerPrefs::HasKey("currentLang"));
        scene.Destroy(manager->GetSceneObject());
        Frame();
    }
}

TEST_F(LocalizationManagerTest, AStoredCodeNoLanguageOffersIsIgnoredAndNeverNamesAFile) {
    // A disabled language, an unknown code and a path: each counts as no choice, so the device language
    // applies and replaces it. Nothing is read for the stored text (no file fault is logged).
    WriteAsset("secret.xml", "<strings><string name=\"txtHello\" text=\"leaked\"/></strings>");
    // Used as a file name, "secret" would load the asset written above and the lookup would give
    // "leaked". DE is in the settings, but disabled.
    for (const char* stored : {"DE", "XX", "../secret", "secret"}) {
        SCOPED_TRACE(stored);
        SetDeviceLocale("fr_FR.UTF-8");
        auto languages = ThreeLanguages();
        languages.push_back({"German", "DE", {{"txtHello", "Hallo"}}, false});
        UseLanguages(languages);
        PlayerPrefs::SetString("currentLang", stored);
        LocalizationManager* manager = StartManager();
        EXPECT_EQ(manager->currentLanaguage->languageCode, "FR");
        EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Bonjour");
        EXPECT_EQ(Stored(), "FR");
        EXPECT_TRUE(LocalizationLog::Lines().empty());
        scene.Destroy(manager->GetSceneObject());
        Frame();
    }
}

TEST_F(LocalizationManagerTest, WithoutSettingsOrWithLocalizationOffTheBareEnglishLanguageHasNoTexts) {
    struct Case {
        const char* name;
        bool writeSettings;
        bool useLocalization;
    };
    // The case without settings must come first, because the second one leaves
    // LocalizationSettings.json in the folder.
    for (Case c : {Case{"no settings", false, true}, Case{"switched off", true, false}}) {
        SCOPED_TRACE(c.name);
        // Writing an asset points the loader at the test's folder. In the first case nothing else
        // does, as UseLanguages is not called.
        WriteAsset("placeholder.txt", "");
        if (c.writeSettings) UseLanguages(ThreeLanguages(), 0, true, c.useLocalization);
        std::vector<std::pair<std::string, bool>> raised;
        // The event is raised during initialisation, so the handler must be in place before
        // StartManager. It writes to raised, which is declared earlier and so outlives the
        // subscription.
        auto subscription = LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
            [&](const LocalizedLanguage& language, bool supported) {
                raised.emplace_back(language.languageCode, supported);
            });
        LocalizationManager* manager = StartManager();
        EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"EN", false}}));
        EXPECT_FALSE(manager->isLocalizationSupported);
        // Listeners are handed the bare English language, but GetCurrentLanguage gives null while
        // localization is not supported, so its callers must check for that.
        EXPECT_EQ(manager->GetCurrentLanguage(), nullptr);
        EXPECT_EQ(manager->GetTextWithTag("txtHello"), "");
        scene.Destroy(manager->GetSceneObject());
        Frame();
    }
}

TEST_F(LocalizationManagerTest, ASecondInitialisationOnlyRaisesTheEventAgain) {
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = StartManager();
    int raised = 0;
    // Subscribing after StartManager leaves the first raise out of the count.
    auto subscription = LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [&](const LocalizedLanguage&, bool) { ++raised; });
    // A second initialisation that chose again would find this code and switch to Russian; the
    // language staying EN shows that it does not.
    PlayerPrefs::SetString("currentLang", "RU");
    manager->Initialise();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->currentLanaguage->languageCode, "EN");
}

TEST_F(LocalizationManagerTest, ThePlayersChoiceLoadsStoresAndTellsEvenForEnglish) {
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = StartManager();
    std::vector<std::string> changes;
    auto subscription = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [&](const LocalizedLanguage& language) { changes.push_back(language.languageCode); });
    EXPECT_FALSE(manager->hasLanguageChanged);

    // The pointer leads into the manager's own list, where position 2 is Russian.
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[2]);
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Привет");
    EXPECT_EQ(Stored(), "RU");
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[0]);
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Hello");
    // English chosen by the player sets the flag, unlike English found at the start, because
    // labels may show another language by then.
    EXPECT_TRUE(manager->hasLanguageChanged);
    EXPECT_EQ(changes, (std::vector<std::string>{"RU", "EN"}));
}

TEST_F(LocalizationManagerTest, AChoiceOfNoLanguageOrOfOneNotOfferedIsIgnored) {
    WriteAsset("secret.xml", "<strings><string name=\"txtHello\" text=\"leaked\"/></strings>");
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = StartManager();
    int changes = 0;
    auto subscription =
        LocalizationManager::OnLanguageChangedEvent.Subscribe([&](const LocalizedLanguage&) { ++changes; });
    LocalizedLanguage stranger;
    stranger.languageCode = "XX";
    stranger.localizedTextFile = "secret";
    manager->SetLocalizedLanguage(nullptr);
    manager->SetLocalizedLanguage(&stranger);
    // A known code with another file name: the configured file is read, not the caller's.
    stranger.languageCode = "FR";
    manager->SetLocalizedLanguage(&stranger);
    // The null pointer and the code XX raise nothing. The third call counts, as the choice is
    // matched by its code, FR.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Bonjour");
    EXPECT_EQ(manager->currentLanaguage->localizedTextFile, "lang/FR");
}

TEST_F(LocalizationManagerTest, ABrokenLanguageFileIsReportedOnceWithItsNameAndItsGoodEntriesAreUsed) {
    UseLanguages(ThreeLanguages(), 0, false);
    // This replaces the French file UseLanguages has just written, so it must come after that
    // call. With detection off the manager starts in English, and the broken file is read at the
    // player's choice.
    WriteAsset("lang/FR.xml",
               "<strings>\n"
               "  <string name=\"txtHello\" text=\"Bonjour\"/>\n"
               "  <string name=\"txtHello\" text=\"Salut\"/>\n"
               "  <string text=\"sans nom\"/>\n"
               "  <string name=\"txtDay_FR\" text=\"Jour {0}\"/>\n"
               "  <string name=\"txtCut\" text=\"coup");
    LocalizationManager* manager = StartManager();
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[1]);
    EXPECT_EQ(manager->GetTextWithTag("txtHello"), "Bonjour");
    EXPECT_EQ(manager->GetTextWithTag("txtDay_FR"), "Jour {0}");
    EXPECT_EQ(manager->GetTextWithTag("txtCut"), "");
    // The repeated txtHello, the nameless entry and the cut ending are three faults, yet they
    // share one log line.
    ASSERT_EQ(LocalizationLog::Lines().size(), 1u);
    EXPECT_NE(LocalizationLog::Lines()[0].find("lang/FR.xml"), std::string::npos)
        << LocalizationLog::Lines()[0];
}

TEST_F(LocalizationManagerTest, AMissingLanguageFileLeavesTheTextsEmptyWithOneLine) {
    UseLanguages(ThreeLanguages(), 0, false);
    // The settings still name lang/RU, so the language is offered and the missing file shows up
    // when it is chosen.
    std::filesystem::remove(folder / "assets" / "lang" / "RU.xml");
    LocalizationManager* manager = StartManager();
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[2]);
    // The choice holds although nothing could be loaded: the language becomes current with an
    // empty set of texts.
    EXPECT_EQ(manager->currentLanaguage->languageCode, "RU");
    EXPECT_TRUE(manager->localizedTags.empty());
    ASSERT_EQ(LocalizationLog::Lines().size(), 1u);
    EXPECT_NE(LocalizationLog::Lines()[0].find("RU.xml"), std::string::npos);
}

TEST_F(LocalizationManagerTest, BrokenSettingsAreReportedAndTheGameRunsWithoutLanguages) {
    // The code is a number where a string is expected. One such value makes the manager run as if
    // localization were unsupported.
    WriteAsset("LocalizationSettings.json",
               R"({"useLocalization": true, "localizedLanguages": [{"languageCode": 7}]})");
    LocalizationManager* manager = StartManager();
    EXPECT_FALSE(manager->isLocalizationSupported);
    EXPECT_EQ(manager->currentLanaguage->languageCode, "EN");
    ASSERT_EQ(LocalizationLog::Lines().size(), 1u);
    // The log line gives the path of the bad value inside the settings, with list positions
    // counted from 0.
    EXPECT_NE(LocalizationLog::Lines()[0].find("localizedLanguages[0].languageCode"), std::string::npos)
        << LocalizationLog::Lines()[0];
}

TEST_F(LocalizationManagerTest, DisplayedNumbersGroupDigitsTheCurrentLanguagesWay) {
    UseLanguages(ThreeLanguages(), 0, false);
    LocalizationManager* manager = StartManager();
    EXPECT_EQ(NumberFormat::N0(1234567), "1,234,567");
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[1]);
    EXPECT_EQ(NumberFormat::N0(1234), "1\u202f234");
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[2]);
    EXPECT_EQ(NumberFormat::N0(-1234567), "-1\u00a0234\u00a0567");
    scene.Destroy(manager->GetSceneObject());
    Frame();
    // The separator is static in NumberFormat and would outlive the manager; destroying the
    // manager puts the default comma back.
    EXPECT_EQ(NumberFormat::N0(1234), "1,234");
}

}  // namespace
}  // namespace Tilvane::Localization
