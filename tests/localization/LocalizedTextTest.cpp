/*
 * Runs LocalizedText and LocalizedTextFormatted labels against a live LocalizationManager and
 * checks what they show before it is ready, once it is ready and after a language switch. Each
 * test chooses the languages first, then creates the manager, then the labels, and either runs
 * time past the manager's delay or starts it ready. Labels learn of a switch through the static
 * OnLanguageChangedEvent, so no frame has to pass between a switch and the checks.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/LocalizedTextFormatted.h"
#include "tests/localization/LocalizedUiFixture.h"

namespace Tilvane::Localization {
namespace {

class LocalizedTextTest : public Testing::LocalizedUiFixture {
protected:
    Engine::Text* Localized(const std::string& name, const std::string& authored, const std::string& tag,
                            Engine::SceneObject* parent = nullptr) {
        Engine::Text* text = Label(name, authored, parent);
        // Inactive while its fields are set, as the window loader fills a component before it wakes.
        text->GetSceneObject()->SetActive(false);
        text->GetSceneObject()->AddComponent<LocalizedText>()->txtTag = tag;
        text->GetSceneObject()->SetActive(true);
        return text;
    }
    Engine::Text* Formatted(const std::string& name, const std::string& tag, const std::string& value1,
                            const std::string& value2) {
        // Authored with a word no language gives, so a label that was written can be told from one
        // left alone.
        Engine::Text* text = Label(name, "authored", nullptr);
        text->GetSceneObject()->SetActive(false);
        auto* formatted = text->GetSceneObject()->AddComponent<LocalizedTextFormatted>();
        formatted->txtTag = tag;
        formatted->formattedValue1 = value1;
        formatted->formattedValue2 = value2;
        text->GetSceneObject()->SetActive(true);
        return text;
    }
};

TEST_F(LocalizedTextTest, EnglishReachedWithoutThePlayerKeepsAuthoredTextsWhileFormattedLabelsAreWritten) {
    UseLanguages(ThreeLanguages());
    CreateManager();
    Engine::Text* plain = Localized("Plain", "Hello (authored)", "txtHello");
    // Only the second value is set here and the result is "Day 4"; the switch test below sets only
    // the first and gets "Jour 2".
    Engine::Text* day = Formatted("Day", "txtDay_FR", "", "4");
    EXPECT_EQ(day->GetText(), "") << "nothing is loaded before the delayed initialisation";
    // The extra 0.02 carries the run just past the delay, so the initialisation has happened when
    // the texts are read.
    Run(LocalizationManager::kInitialiseDelay + 0.02);
    EXPECT_EQ(plain->GetText(), "Hello (authored)");
    EXPECT_EQ(day->GetText(), "Day 4");

    LocalizationManager* manager = LocalizationManager::Instance();
    // The language is passed as a pointer into the manager's own list, where index 0 is English
    // and 1 is French in this set.
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[0]);
    EXPECT_EQ(plain->GetText(), "Hello") << "the player's choice of English replaces authored texts too";
}

TEST_F(LocalizedTextTest, ALanguageFromTheDeviceReplacesTheAuthoredTextsWhenReady) {
    // Set before the manager exists, so that the locale is in place when the delayed
    // initialisation picks a language.
    SetDeviceLocale("ru_RU.UTF-8");
    UseLanguages(ThreeLanguages());
    CreateManager();
    Engine::Text* plain = Localized("Plain", "Hello (authored)", "txtHello");
    Engine::Text* missing = Localized("Missing", "Authored only", "txtNotInTheFile");
    Run(LocalizationManager::kInitialiseDelay + 0.02);
    EXPECT_EQ(plain->GetText(), "Привет");
    // A tag the language file lacks empties the label; the authored text does not stay as a
    // fallback.
    EXPECT_EQ(missing->GetText(), "");
}

TEST_F(LocalizedTextTest, ASwitchChangesEveryLabelAtOnceAndAHiddenOneWhenItIsShownAgain) {
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = StartManager();
    Engine::SceneObject* window = scene.CreateObject("Window", canvasObject, true);
    Engine::SceneObject* hidden = scene.CreateObject("Hidden", canvasObject, true);
    std::vector<Engine::Text*> shown = {Localized("A", "Hello", "txtHello", window),
                                        Localized("B", "Hello", "txtHello", window),
                                        Formatted("C", "txtDay_FR", "2", "")};
    // The label wakes under an active parent and is hidden only afterwards, so it has already
    // shown English once. While hidden it misses the switch and still reads "Hello"; being shown
    // again makes it fetch the current text.
    Engine::Text* later = Localized("D", "Hello", "txtHello", hidden);
    hidden->SetActive(false);

    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[1]);
    EXPECT_EQ(shown[0]->GetText(), "Bonjour");
    EXPECT_EQ(shown[1]->GetText(), "Bonjour");
    EXPECT_EQ(shown[2]->GetText(), "Jour 2");
    EXPECT_EQ(later->GetText(), "Hello");
    hidden->SetActive(true);
    EXPECT_EQ(later->GetText(), "Bonjour");
}

TEST_F(LocalizedTextTest, ALabelWithoutATagSwitchesItselfOffAndNeverListens) {
    UseLanguages(ThreeLanguages());
    LocalizationManager* manager = StartManager();
    // Counted before the label is made, as the manager or others may already listen; only a rise
    // would betray the untagged label.
    const size_t listeners = LocalizationManager::OnLanguageChangedEvent.HandlerCount();
    Engine::Text* untagged = Localized("Untagged", "Authored", "");
    EXPECT_FALSE(untagged->GetSceneObject()->GetComponent<LocalizedText>()->Enabled());
    EXPECT_EQ(LocalizationManager::OnLanguageChangedEvent.HandlerCount(), listeners);
    manager->SetLocalizedLanguage(&manager->allLocalizedLanaguages[2]);
    EXPECT_EQ(untagged->GetText(), "Authored");
}

}  // namespace
}  // namespace Tilvane::Localization
