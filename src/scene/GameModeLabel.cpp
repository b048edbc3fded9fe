#include "src/scene/GameModeLabel.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"

namespace Tilvane {

void GameModeLabel::Awake() {
    if (!txtMode) txtMode = GetComponent<Engine::Text>();
}

void GameModeLabel::OnEnable() {
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe(
        [this](GameMode mode) { GamePlayUI_OnGameStartedEvent(mode); });
}

void GameModeLabel::OnDisable() { gameStarted_.Reset(); }

void GameModeLabel::GamePlayUI_OnGameStartedEvent(GameMode gameMode) {
    if (!txtMode) return;
    std::string name = GameModeName(gameMode);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    txtMode->SetText(name);
}

}  // namespace Tilvane
