/*
 * Draws the scores of one mode from the local service and lets the player change mode, sign out or
 * close. Opening and the tabs both go through ShowMode, which stores the mode and calls Refresh.
 * Refresh reads everything from the service anew, so it can be repeated at will, and without a
 * service it shows an empty list.
 */
#include "src/leaderboard/LeaderboardScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/LocalLeaderboardService.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "src/leaderboard/GPGDemo.h"
#include "src/leaderboard/GPGSIds.h"
#include "src/leaderboard/LeaderboardRow.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

// Each opening goes back to the reported mode, whichever tab was chosen before.
void LeaderboardScreen::OnEnable() {
    GPGDemo* leaderboard = GPGDemo::Instance();
    ShowMode(leaderboard ? leaderboard->ReportedMode() : GameMode::Classic);
}

void LeaderboardScreen::Update(float) {
    // The service's own view: the back key closes it, whatever the game's screens do with the key.
    if (Engine::Input::BackPressed()) UIExtentions::Deactivate(GetSceneObject());
}

void LeaderboardScreen::ShowMode(GameMode mode) {
    shownMode_ = mode;
    Refresh();
}

void LeaderboardScreen::Refresh() {
    // Bounded by both lengths, so a window with fewer marks than modes still works.
    for (size_t i = 0; i < tabMarks.size() && i < std::size(kModes); ++i)
        if (tabMarks[i]) tabMarks[i]->SetActive(kModes[i] == shownMode_);
    Engine::LocalLeaderboardService* service = Engine::LocalLeaderboardService::Installed();
    const std::string tag = GameModeName(shownMode_);
    // The number of row slots in the window sets how many scores are asked for.
    const auto scores =
        service ? service->TopScores(GPGSIds::leaderboard_top_player, tag, static_cast<int>(rows.size()))
                : std::vector<Engine::LocalLeaderboardService::Score>{};
    const auto own = service ? service->PlayerScore(GPGSIds::leaderboard_top_player, tag) : std::nullopt;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        // Rows beyond the scores are hidden: with 10 rows and 4 scores, rows 4 to 9 go dark.
        rows[i]->GetSceneObject()->SetActive(i < scores.size());
        if (i < scores.size())
            rows[i]->Show(scores[i].rank, scores[i].player, scores[i].score,
                          own && own->rank == scores[i].rank);
    }
    // With 10 scores listed, an own rank of 14 gets the separate line, while rank 3 is marked
    // inside the list and the separate line is hidden.
    const bool ownBelow = own && own->rank > static_cast<int>(scores.size());
    if (ownRow) {
        ownRow->GetSceneObject()->SetActive(ownBelow);
        if (ownBelow) ownRow->Show(own->rank, own->player, own->score, true);
    }
    if (emptyMessage) emptyMessage->SetActive(scores.empty());
    if (txtPlayer)
        txtPlayer->SetText(service && service->IsAuthenticated() ? service->PlayerName() : std::string());
}

void LeaderboardScreen::Tab(GameMode mode) {
    // The tabs carry a ButtonAnimation, which gives the press its feedback; switching the list twice in a
    // moment is harmless, so the gate is not asked.
    ShowMode(mode);
}

void LeaderboardScreen::OnClassicTabPressed() { Tab(GameMode::Classic); }
void LeaderboardScreen::OnTimedTabPressed() { Tab(GameMode::Timed); }
void LeaderboardScreen::OnBlastTabPressed() { Tab(GameMode::Blast); }
void LeaderboardScreen::OnAdvanceTabPressed() { Tab(GameMode::Advance); }

void LeaderboardScreen::OnSignOutButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (GPGDemo* leaderboard = GPGDemo::Instance()) leaderboard->OnLogOut();
    // The window closes even when there is no GPGDemo to sign out through.
    UIExtentions::Deactivate(GetSceneObject());
}

void LeaderboardScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
