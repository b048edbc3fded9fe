/*
 * Turns a cleared line into the next tutorial step on GamePlayUI.
 */
#include "src/tutorial/GamePlay.h"

#include "src/tutorial/GamePlayUI.h"

namespace Tilvane::Tutorial {

void GamePlay::OnLineCleared() {
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->TutorialStepCompleted();
}

}  // namespace Tilvane::Tutorial
