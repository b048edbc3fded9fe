/*
 * Keeps a text label in step with the mode being played. The game-start event stores the mode and
 * the language event reuses the stored one, and both end in ShowMode, which writes the text. The
 * two subscriptions last only while the component is enabled, so a mode started while it is
 * disabled is not noticed.
 */
#include "src/scene/GameModeLabel.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
#include "src/localization/LocalizationManager.h"
#include "src/ui/UiText.h"

namespace Tilvane {

void GameModeLabel::Awake() {
    if (!txtMode) txtMode = GetComponent<Engine::Text>();
}

void GameModeLabel::OnEnable() {
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe(
        [this](GameMode mode) { GamePlayUI_OnGameStartedEvent(mode); });
    languageChanged_ = Localization::LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [this](const Localization::LocalizedLanguage&) { ShowMode(); });
}

void GameModeLabel::OnDisable() {
    gameStarted_.Reset();
    languageChanged_.Reset();
}

void GameModeLabel::GamePlayUI_OnGameStartedEvent(GameMode gameMode) {
    shownMode_ = gameMode;
    ShowMode();
}

void GameModeLabel::ShowMode() {
    // A language change may come before any game has started; with no mode stored the text stays
    // as it is.
    if (!txtMode || !shownMode_) return;
    // The mode's name in the current language ("txtClassic"), else its English name in capitals.
    std::string name = UiText("txt" + GameModeName(*shownMode_));
    if (name.empty()) {
        name = GameModeName(*shownMode_);
        // The lambda takes an unsigned char because toupper is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    txtMode->SetText(name);
}

}  // namespace Tilvane
