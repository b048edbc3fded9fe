/*
 * Puts the sign-in question to the player and hands the answer to the local service, for which
 * GPGDemo::ShowRoutine waits. Both buttons and the back key end in Answer, which closes the window
 * first.
 */
#include "src/leaderboard/LeaderboardSignIn.h"

#include "engine/platform/LocalLeaderboardService.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void LeaderboardSignIn::OnEnable() {
    if (Engine::LocalLeaderboardService* service = Engine::LocalLeaderboardService::Installed();
        service && txtPlayerName)
        txtPlayerName->SetText(service->PlayerName());
}

// The back key counts as a refusal and, unlike the buttons, does not ask the press guard.
void LeaderboardSignIn::Update(float) {
    if (Engine::Input::BackPressed()) Answer(false);
}

void LeaderboardSignIn::OnSignInButtonPressed() {
    if (PressGuard::Admit()) Answer(true);
}

void LeaderboardSignIn::OnNotNowButtonPressed() {
    if (PressGuard::Admit()) Answer(false);
}

void LeaderboardSignIn::Answer(bool accepted) {
    // The window goes first: whatever the answer starts (the leaderboard view) opens over what lies below.
    UIExtentions::Deactivate(GetSceneObject());
    if (Engine::LocalLeaderboardService* service = Engine::LocalLeaderboardService::Installed())
        service->AnswerSignIn(accepted);
}

}  // namespace Tilvane
