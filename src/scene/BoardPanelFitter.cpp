/*
 * Resizes the board panel at every game start it hears of while enabled. The handler ignores the
 * mode it is given and reads the settings held by GamePlayUI, so those must be current before the
 * event is raised.
 */
#include "src/scene/BoardPanelFitter.h"

#include "engine/core/Transform.h"
#include "src/game/GamePlayUI.h"

namespace Tilvane {

void BoardPanelFitter::OnEnable() {
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe(
        [this](GameMode mode) { GamePlayUI_OnGameStartedEvent(mode); });
}

void BoardPanelFitter::OnDisable() { gameStarted_.Reset(); }

void BoardPanelFitter::GamePlayUI_OnGameStartedEvent(GameMode /*gameMode*/) { Fit(); }

void BoardPanelFitter::Fit() {
    GamePlayUI* ui = GamePlayUI::Instance();
    Engine::RectTransform* rect = GetSceneObject()->GetRectTransform();
    if (!ui || !rect) return;
    const GameModeSettings& mode = ui->currentModeSettings;
    const int n = static_cast<int>(mode.boardSize);
    if (n <= 0) return;
    // n cells have n - 1 gaps between them: 8 cells of 100 with gaps of 10 give 800 + 70 = 870,
    // and a margin of 24 on both sides makes the panel 918.
    const float edge = static_cast<float>(n) * mode.blockSize + static_cast<float>(n - 1) * mode.blockSpace;
    rect->SetSizeDelta({edge + 2 * margin, edge + 2 * margin});
}

}  // namespace Tilvane
