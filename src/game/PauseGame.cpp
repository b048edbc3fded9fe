/*
 * Ties the pause to the window's enabled state: OnEnable pauses the game and OnDisable resumes it,
 * so resume and close only have to hide the window. Every button asks PressGuard first and does
 * nothing when refused.
 */
#include "src/game/PauseGame.h"

#include "src/game/GamePlayUI.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void PauseGame::OnEnable() {
    if (GamePlayUI* game = GamePlayUI::Instance()) game->PauseGame();
}

void PauseGame::OnDisable() {
    if (GamePlayUI* game = GamePlayUI::Instance()) game->ResumeGame();
}

void PauseGame::Hide() { UIExtentions::Deactivate(GetSceneObject()); }

void PauseGame::OnResumeButtonPressed() {
    if (PressGuard::Admit()) Hide();
}

void PauseGame::OnCloseButtonPressed() {
    if (PressGuard::Admit()) Hide();
}

void PauseGame::OnRestartButtonPressed() {
    if (!PressGuard::Admit()) return;
    // Called before Hide, so the resume from OnDisable comes after the restart.
    if (GamePlayUI* game = GamePlayUI::Instance()) game->RestartGame();
    Hide();
}

void PauseGame::OnHomeButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (UIController* ui = UIController::Instance()) ui->OpenHomeScreenFromPauseGame();
}

}  // namespace Tilvane
