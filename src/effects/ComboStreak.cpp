/*
 * Keeps the streak across moves and turns one move's numbers into localization tags.
 */
#include "src/effects/ComboStreak.h"

#include <algorithm>

namespace Tilvane {

ComboStreak::Move ComboStreak::OnMove(int lines) {
    streak_ = lines > 0 ? streak_ + 1 : 0;
    return {std::max(lines, 0), streak_};
}

ComboStreak::Label ComboStreak::LabelFor(Move move) {
    Label label;
    // The index is capped at the last tag: 2 lines give 0, 3 give 1, 4 or 6 give 2.
    if (move.lines >= kMultiLines)
        label.titleTag = kTitleTags[static_cast<size_t>(std::min(move.lines, kMultiLines + 2) - kMultiLines)];
    if (move.streak >= kStreakMoves) {
        label.streakTag = kStreakTag;
        label.streakCount = move.streak;
    }
    return label;
}

}  // namespace Tilvane
