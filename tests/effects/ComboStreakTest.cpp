#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/effects/ComboStreak.h"

namespace Tilvane {
namespace {

struct MoveCase {
    int lines;
    int streak;
    std::string title;
    std::string streakTag;
};

// One game's moves in order: what each cleared, the streak after it and the words it earns.
TEST(ComboStreakTest, ClearsOnConsecutiveMovesBuildAStreakThatAMoveWithoutLinesEnds) {
    const std::vector<MoveCase> game = {
        {0, 0, "", ""},
        {1, 1, "", ""},                              // a single clear is no combo yet
        {1, 2, "", "txtComboStreak"},                // the next move clears too
        {2, 3, "txtComboLines2", "txtComboStreak"},  // both at once: the count over the streak
        {0, 0, "", ""},                              // a move without lines ends it
        {3, 1, "txtComboLines3", ""},                // several lines need no streak
        {6, 2, "txtComboLines4", "txtComboStreak"},  // four and more share one word
        {0, 0, "", ""},
        {0, 0, "", ""},
    };
    ComboStreak streak;
    for (size_t i = 0; i < game.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const ComboStreak::Move move = streak.OnMove(game[i].lines);
        EXPECT_EQ(move.lines, game[i].lines);
        EXPECT_EQ(move.streak, game[i].streak);
        const ComboStreak::Label label = ComboStreak::LabelFor(move);
        EXPECT_EQ(label.titleTag, game[i].title);
        EXPECT_EQ(label.streakTag, game[i].streakTag);
        EXPECT_EQ(label.streakCount, game[i].streakTag.empty() ? 0 : game[i].streak);
    }
    streak.Reset();
    EXPECT_EQ(streak.OnMove(1).streak, 1) << "a new game starts without a streak";
}

}  // namespace
}  // namespace Tilvane
