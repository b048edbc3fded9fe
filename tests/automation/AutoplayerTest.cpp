/*
 * Lets the bot play whole games on the scene fixture and checks the JSON report that comes back
 * for each. A test either launches with a number of games and calls RunAutoplay, or lays out a
 * board by hand, registers its own Autoplayer with the fixture's commands and runs the line source
 * made from it. The reports are read after `error` is known to be empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/automation/Autoplayer.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using AutoplayerTest = GameSceneFixture;

TEST_F(AutoplayerTest, PlaysWholeGamesThroughThePointerAndReportsEachOnce) {
    ASSERT_EQ(Launch("Classic", 2), "");
    std::vector<Json> games = RunAutoplay();
    ASSERT_EQ(error, "");
    ASSERT_EQ(games.size(), 2u);
    const std::set<std::string> reasons = {"GRID_FILLED", "TIME_OVER", "BOMB_BLAST", "MOVE_LIMIT"};
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        const Json& game = games[i];
        EXPECT_EQ(game["game"], i + 1);
        EXPECT_EQ(game["mode"], "Classic");
        EXPECT_GT(game["moves"].get<int>(), 2);
        // Every move scores its blocks, so the score is at least 20 a move.
        EXPECT_GE(game["score"].get<int>(), 20 * game["moves"].get<int>());
        EXPECT_GT(game["seconds"].get<double>(), 1.5) << "a game lasts at least its ending's message";
        EXPECT_TRUE(reasons.count(game["reason"])) << game["reason"];
    }
    EXPECT_EQ(Dump()["mode"], "Classic") << "the last game's board stays on screen";
}

TEST_F(AutoplayerTest, TurnsAShapeThatFitsOnlyTurnedAndStopsAtTheMoveLimit) {
    ASSERT_EQ(Launch("Advance"), "");
    Run("wait 1\n");
    // Free: a vertical run of three in the top left corner; the tray: three horizontal bars of three.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (!(c == 0 && r < 3)) Fill(r, c);
    for (int slot = 0; slot < 3; ++slot) Put(slot, "Bar3H");
    // The last argument is the move limit, so the bot ends the game after one placement. The game
    // was launched before this bot existed, hence the direct GameStarted call before its line
    // source runs.
    auto bot = std::make_shared<Autoplayer>(1, GameMode::Advance, 1);
    bot->Register(commands);
    bot->GameStarted();
    std::vector<Json> games = RunSource(Autoplayer::CreateLineSource(bot));
    ASSERT_EQ(error, "");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]["moves"], 1) << "the bar was turned upright and placed";
    EXPECT_EQ(games[0]["reason"], "MOVE_LIMIT");
    // Rows 3 to 9 and columns 1 to 9 were full before the move and are not counted: the four are
    // rows 0 to 2 and column 0, which the bar itself completes.
    EXPECT_EQ(games[0]["lines"], 4) << "three rows and the left column";
}

TEST_F(AutoplayerTest, AnswersTheRescueOfferAndTheGameOverWindowAsAPlayerTapsThem) {
    ASSERT_EQ(Launch("Blast", 3), "");
    std::vector<Json> games = RunAutoplay();
    ASSERT_EQ(error, "");
    ASSERT_EQ(games.size(), 3u);
    int gems = 240;
    for (const Json& game : games) {
        SCOPED_TRACE(game.dump());
        // While gems last every game is rescued once; its game-over window pays a gem a line.
        EXPECT_TRUE(game["rescued"]);
        // The balance carries over from game to game and a rescue takes 35: a first game with 10
        // lines leaves 240 - 35 + 10 = 215.
        gems += -35 + game["lines"].get<int>();
        EXPECT_EQ(game["gems"], gems);
    }
    EXPECT_EQ(Dump()["screenStack"].back(), "GameOver") << "the last game ends on its window";
}

TEST_F(AutoplayerTest, UnknownModeOrNoGamesMakeNoBot) {
    TilvaneGameHost bot;
    EXPECT_FALSE(bot.CreateAutoplay(1, "Sideways"));
    EXPECT_FALSE(bot.CreateAutoplay(0, "Classic"));
}

}  // namespace
}  // namespace Tilvane::Testing
