/*
 * Writes one score line into its labels and switches the own-line marker; a part that is not set
 * is skipped.
 */
#include "src/leaderboard/LeaderboardRow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/game/NumberFormat.h"

namespace Tilvane {

void LeaderboardRow::Show(int rank, const std::string& player, int64_t score, bool own) {
    if (txtRank) txtRank->SetText(std::to_string(rank));
    if (txtName) txtName->SetText(player);
    if (txtScore) txtScore->SetText(NumberFormat::N0(score));
    if (ownMarker) ownMarker->SetActive(own);
}

}  // namespace Tilvane
