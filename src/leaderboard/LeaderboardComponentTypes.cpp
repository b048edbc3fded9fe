/*
 * Binds the names used in window files to the members of the leaderboard components, one chain of
 * calls per type. Fields are given as member pointers that the window data fills, and handlers as
 * methods that a button can call. Each name is spelled like its member, so renaming one side means
 * renaming the other and the window files.
 */
#include "src/leaderboard/LeaderboardComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Text.h"
#include "src/leaderboard/GPGDemo.h"
#include "src/leaderboard/LeaderboardButton.h"
#include "src/leaderboard/LeaderboardRow.h"
#include "src/leaderboard/LeaderboardScreen.h"
#include "src/leaderboard/LeaderboardSignIn.h"

namespace Tilvane {

void RegisterLeaderboardComponentTypes(Engine::ComponentTypeRegistry& registry) {
    // Only the two handlers without a parameter are offered to buttons; OnShowLeaderBoard needs a
    // score from code.
    registry.Add<GPGDemo>("GPGDemo")
        .Field("signInScreen", &GPGDemo::signInScreen)
        .Field("leaderboardScreen", &GPGDemo::leaderboardScreen)
        .Handler("ShowLeaderboardUI", &GPGDemo::ShowLeaderboardUI)
        .Handler("OnLogOut", &GPGDemo::OnLogOut);
    registry.Add<LeaderboardButton>("LeaderboardButton")
        .Handler("OnLeaderboardButtonPressed", &LeaderboardButton::OnLeaderboardButtonPressed);
    using R = LeaderboardRow;
    registry.Add<R>("LeaderboardRow")
        .Field("txtRank", &R::txtRank)
        .Field("txtName", &R::txtName)
        .Field("txtScore", &R::txtScore)
        .Field("ownMarker", &R::ownMarker);
    using S = LeaderboardScreen;
    // The entries of tabMarks must follow the order of LeaderboardScreen::kModes, because Refresh
    // pairs them by index.
    registry.Add<S>("LeaderboardScreen")
        .Field("rows", &S::rows)
        .Field("ownRow", &S::ownRow)
        .Field("tabMarks", &S::tabMarks)
        .Field("emptyMessage", &S::emptyMessage)
        .Field("txtPlayer", &S::txtPlayer)
        .Handler("OnClassicTabPressed", &S::OnClassicTabPressed)
        .Handler("OnTimedTabPressed", &S::OnTimedTabPressed)
        .Handler("OnBlastTabPressed", &S::OnBlastTabPressed)
        .Handler("OnAdvanceTabPressed", &S::OnAdvanceTabPressed)
        .Handler("OnSignOutButtonPressed", &S::OnSignOutButtonPressed)
        .Handler("OnCloseButtonPressed", &S::OnCloseButtonPressed);
    // The back key needs no entry here: LeaderboardSignIn::Update polls it.
    registry.Add<LeaderboardSignIn>("LeaderboardSignIn")
        .Field("txtPlayerName", &LeaderboardSignIn::txtPlayerName)
        .Handler("OnSignInButtonPressed", &LeaderboardSignIn::OnSignInButtonPressed)
        .Handler("OnNotNowButtonPressed", &LeaderboardSignIn::OnNotNowButtonPressed);
}

}  // namespace Tilvane
