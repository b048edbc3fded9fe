/*
 * Passes an admitted press on to the live GPGDemo; without one the press does nothing more.
 */
#include "src/leaderboard/LeaderboardButton.h"

#include "src/leaderboard/GPGDemo.h"
#include "src/ui/PressGuard.h"

namespace Tilvane {

void LeaderboardButton::OnLeaderboardButtonPressed() {
    if (!PressGuard::AdmitAndBlock()) return;
    if (GPGDemo* leaderboard = GPGDemo::Instance()) leaderboard->ShowLeaderboardUI();
}

}  // namespace Tilvane
