/*
 * Builds the language window in code and checks its list, the switch on a tap, the tap gate and
 * the close button. The languages and the device locale are set before the manager starts, and
 * OpenWindow then creates the window, whose screen copies the row template once for each enabled
 * language. Taps go through the real buttons, and the tests read the result from the labels, check
 * marks, sounds and change events.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/localization/LangaugeSelection.h"
#include "src/localization/LanguageButton.h"
#include "src/localization/LocalizedText.h"
#include "tests/localization/LocalizedUiFixture.h"

namespace Tilvane {
namespace {

using Localization::LocalizationManager;
using Localization::LocalizedLanguage;

/// The language window as the screen data lays it out: a title, the list, a button template with a name
/// label and a check mark, and a close button.
class LangaugeSelectionTest : public Testing::LocalizedUiFixture {
protected:
    void SetUp() override {
        // The French locale makes French the current language, so the tests do not start from the
        // first entry of the list.
        SetDeviceLocale("fr_FR.UTF-8");
        auto languages = ThreeLanguages();
        // German is put second but disabled, so a list that ignored the flag would show it between
        // English and French.
        languages.insert(languages.begin() + 1, {"German", "DE", {{"txtHello", "Hallo"}}, false});
        UseLanguages(languages);
        manager = StartManager();
        // Subscribed after the manager has started, so the list holds the changes made by taps and
        // not the initial choice.
        changes = LocalizationManager::OnLanguageChangedEvent.Subscribe(
            [this](const LocalizedLanguage& language) { changed.push_back(language.languageCode); });
    }

    void OpenWindow() {
        window = scene.CreateObject("SelectLangauge", canvasObject, true);
        // The window stays inactive while it is built, so the screen does not start before its
        // template and list are assigned.
        window->SetActive(false);
        screen = window->AddComponent<LangaugeSelection>();
        title = Label("Title", "Hello", window, {0, 700});
        // The title is translated through its tag, which gives the tests a label outside the list
        // to watch.
        title->GetSceneObject()->AddComponent<Localization::LocalizedText>()->txtTag = "txtHello";

        Engine::SceneObject* list = scene.CreateObject("List", window, true);
        list->GetRectTransform()->SetSizeDelta({800, 1200});
        // Three rows of 140 with two gaps of 20 take 460 units, well within the list's height of
        // 1200.
        list->AddComponent<Engine::VerticalLayoutGroup>()->spacing = 20;
        Engine::SceneObject* row = scene.CreateObject("LanguageButtonTemplate", window, true);
        // The template itself stays hidden; the copies in the list have to be active.
        row->SetActive(false);
        row->GetRectTransform()->SetSizeDelta({800, 140});
        row->AddComponent<Engine::Image>();
        auto* button = row->AddComponent<Engine::Button>();
        auto* filler = row->AddComponent<LanguageButton>();
        filler->txtLangaugeName = Label("Name", "", row);
        Engine::SceneObject* check = scene.CreateObject("CheckMark", row, true);
        filler->imgCheckMark = check->AddComponent<Engine::Image>();
        // The mark lies on the row, so it must not catch the taps meant for the button below it.
        filler->imgCheckMark->SetRaycastTarget(false);
        // Bound as the screen data binds it, so that every copy of the row calls its own LanguageButton.
        button->AddPersistentListener(
            filler, [](Engine::Component& c) { static_cast<LanguageButton&>(c).OnLanagueButtonPressed(); },
            "LanguageButton.OnLanagueButtonPressed");
        screen->languageButtonTemplate = row;
        screen->languageListContent = list;

        close = scene.CreateObject("Close", window, true);
        close->GetRectTransform()->SetAnchoredPosition({400, 800});
        close->GetRectTransform()->SetSizeDelta({120, 120});
        close->AddComponent<Engine::Image>();
        close->AddComponent<Engine::Button>()->AddListener([this] { screen->OnCloseButtonPressed(); });

        window->SetActive(true);
        Frame();  // the screen starts and lists the languages
        // Drops sounds from the opening, so each test compares just those of its own taps.
        Sounds();
    }

    // Rows are found by the language's name, which the screen gives to each copy. Callers
    // dereference the result, so the name must belong to a listed language.
    Engine::SceneObject* Row(const std::string& name) const {
        return window->FindChild("List")->FindChild(name);
    }
    std::vector<std::string> Checked() const {
        std::vector<std::string> names;
        Engine::SceneObject* list = window->FindChild("List");
        for (size_t i = 0; i < list->ChildCount(); ++i) {
            auto* button = list->Child(i)->GetComponent<LanguageButton>();
            // A row counts as checked if either its mark or its flag is set. If the two disagree,
            // or an old mark is left behind, an unexpected name turns up in the result.
            if (button->imgCheckMark->Enabled() || button->isActiveLangauge)
                names.push_back(list->Child(i)->Name());
        }
        return names;
    }
    // 0.3 s is just longer than the quarter second in which a further tap is refused.
    void WaitForTheGate() { Run(0.3); }

    LocalizationManager* manager = nullptr;
    Engine::SceneObject* window = nullptr;
    LangaugeSelection* screen = nullptr;
    Engine::Text* title = nullptr;
    Engine::SceneObject* close = nullptr;
    std::vector<std::string> changed;
    Engine::Subscription changes;
};

TEST_F(LangaugeSelectionTest, ListsTheEnabledLanguagesInOrderWithTheCurrentOneChecked) {
    OpenWindow();
    Engine::SceneObject* list = window->FindChild("List");
    std::vector<std::string> names, shown;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        names.push_back(list->Child(i)->Name());
        shown.push_back(list->Child(i)->GetComponent<LanguageButton>()->txtLangaugeName->GetText());
        EXPECT_TRUE(list->Child(i)->ActiveSelf());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"English", "French", "Russian"}));
    // The label shows the language's display name, while the row object carries its plain name;
    // the different texts keep the two from being confused.
    EXPECT_EQ(shown, (std::vector<std::string>{"English (shown)", "French (shown)", "Russian (shown)"}));
    EXPECT_EQ(Checked(), (std::vector<std::string>{"French"}));
}

TEST_F(LangaugeSelectionTest, TappingALanguageSwitchesEveryLabelAtOnceAndMovesTheCheckMark) {
    OpenWindow();
    EXPECT_EQ(title->GetText(), "Bonjour");
    Tap(*Row("Russian"));
    EXPECT_EQ(changed, (std::vector<std::string>{"RU"}));
    EXPECT_EQ(title->GetText(), "Привет");
    EXPECT_EQ(Checked(), (std::vector<std::string>{"Russian"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button_click"}));
    // The choice is stored by its code under currentLang, not by the name on the row.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("currentLang"), "RU");

    // Without this wait the second tap would be refused and the title would stay Russian.
    WaitForTheGate();
    Tap(*Row("English"));
    EXPECT_EQ(title->GetText(), "Hello");
    EXPECT_EQ(Checked(), (std::vector<std::string>{"English"}));
}

TEST_F(LangaugeSelectionTest, TappingTheCurrentLanguageOnlyPlaysThePress) {
    OpenWindow();
    Tap(*Row("French"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button_click"}));
    // No change event is sent for the language already in use, although the button still clicks.
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(Checked(), (std::vector<std::string>{"French"}));
}

TEST_F(LangaugeSelectionTest, ASecondTapWithinAQuarterSecondIsRefused) {
    OpenWindow();
    Tap(*Row("Russian"));
    // This tap follows without a wait. It is refused before the click sound, so one sound and one
    // change remain.
    Tap(*Row("English"));
    EXPECT_EQ(changed, (std::vector<std::string>{"RU"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button_click"}));
}

TEST_F(LangaugeSelectionTest, TheCloseButtonHidesTheWindow) {
    OpenWindow();
    Tap(*close);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button_click"}));
}

TEST_F(LangaugeSelectionTest, WithLocalizationOffTheListStaysEmpty) {
    // SetUp has already started a manager with localization on, so it is removed and a frame is
    // run before another starts with the new settings.
    scene.Destroy(manager->GetSceneObject());
    Frame();
    UseLanguages(ThreeLanguages(), 0, true, false);
    StartManager();
    OpenWindow();
    EXPECT_EQ(window->FindChild("List")->ChildCount(), 0u);
}

}  // namespace
}  // namespace Tilvane
