#include <gtest/gtest.h>

#include "src/game/TimeModeProgresssBar.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class GameScreenStripsTest : public GameSceneFixture {
protected:
    std::string Text(const std::string& name) { return Ask("inspect " + name)["text"].get<std::string>(); }
};

// The Timed clock shows its seconds beside the bar: counting down with the clock, and a clear's extra time
// at once.
TEST_F(GameScreenStripsTest, TheTimedClockShowsItsSecondsAsItCountsAndGains) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("frames 1\n");
    EXPECT_EQ(Text("TimerText"), "1:00");
    Run("wait 2.05\n");
    EXPECT_EQ(Text("TimerText"), "0:58");
    for (int column = 1; column < 8; ++column) Fill(7, column);
    Put(0, "Single");
    const int before = Dump()["timer"].get<int>();
    Run("drag 0 7 0\n");
    EXPECT_EQ(Text("TimerText"), TimeModeProgresssBar::TimerText(Dump()["timer"].get<int>()));
    EXPECT_GT(Dump()["timer"].get<int>(), before) << "the clear gave time";
}

// Under the mode's name the strip counts the game's cleared lines, from a new game's 0.
TEST_F(GameScreenStripsTest, TheBottomStripCountsTheLinesOfTheGame) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 0.5\n");
    EXPECT_EQ(Text("ModeText"), "CLASSIC");
    EXPECT_EQ(Text("LinesText"), "LINES: 0");
    for (int i = 1; i < 8; ++i) Fill(7, i), Fill(i - 1, 0);
    Put(0, "Single");
    Run("drag 0 7 0\nwait 0.5\n");
    EXPECT_EQ(Dump()["linesCompleted"], 2);
    EXPECT_EQ(Text("LinesText"), "LINES: 2");
}

}  // namespace
}  // namespace Tilvane::Testing
