/*
 * Checks how a move turns into points and how the score label follows. AddScore changes the total
 * at once, while the CountUp routine brings the label there over several frames, so tests compare
 * GetScore directly but run frames before reading the text. The remaining cases cover a reset
 * during a count-up, a continued game and the grouping of digits.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
#include "src/game/NumberFormat.h"
#include "src/game/ScoreAnimator.h"
#include "src/game/ScoreManager.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;

TEST(ScoreManagerTest, PointsOfAMoveGrowWithTheSquareOfTheLines) {
    struct Case {
        int lines, blocks, points;
    };
    // With these settings the points are blocks * 20 + lines * (100 + (lines - 1) * 50). Two lines
    // and four blocks give 80 + 2 * 150 = 380, and six lines without blocks give 6 * 350 = 2100.
    for (const Case& c : std::vector<Case>{{0, 3, 60}, {1, 4, 180}, {2, 4, 380}, {3, 5, 700}, {6, 0, 2100}})
        EXPECT_EQ(ScoreManager::Points(c.lines, c.blocks, 20, 100, 50), c.points) << c.lines << " lines, " << c.blocks;
}

TEST(ScoreManagerTest, TheScoreCountsUpInNineStepsThenLandsOnTheTotal) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    ScoreManager* score = f.game.scoreManager;
    std::vector<std::string> shown;
    auto record = [&] {
        // Keeps a text when it differs from the last one, since each step stays on screen for more
        // than one frame.
        const std::string& text = score->txtScore->GetText();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    };
    score->Score = 1000;
    score->StartRoutine(score->CountUp(1000, 1380));
    // The routine runs up to its first wait as soon as it is started, so the first text recorded
    // is already 1,038. Each step adds a tenth of the difference: 380 / 10 = 38.
    record();
    for (int i = 0; i < 20; ++i) f.Frame(), record();
    EXPECT_EQ(shown, (std::vector<std::string>{"1,038", "1,076", "1,114", "1,152", "1,190", "1,228", "1,266", "1,304",
                                               "1,342", "1,380"}));
}

TEST(ScoreManagerTest, FewerThanTenPointsJumpAfterTheNineSteps) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    ScoreManager* score = f.game.scoreManager;
    // A tenth of 7 is 0 in whole numbers, so the nine steps all show 50 and the total appears at
    // the end. Nine waits of two frames take 0.3 s, which puts the first check midway and the
    // second after the end.
    score->StartRoutine(score->CountUp(50, 57));
    EXPECT_EQ(score->txtScore->GetText(), "50");
    f.Run(0.15);
    EXPECT_EQ(score->txtScore->GetText(), "50");
    // Each 0.02 s wait spans two frames at 60 per second.
    f.Run(0.2);
    EXPECT_EQ(score->txtScore->GetText(), "57");
}

TEST(ScoreManagerTest, AddScoreShowsTheFloatingPointsAndResetShowsZero) {
    GameFixture f;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    ScoreManager* score = f.game.scoreManager;
    score->AddScore(0, 3);
    EXPECT_EQ(score->GetScore(), 60);
    EXPECT_EQ(f.game.scoreAnimator->txtAnimatingScore->GetText(), "+60");
    score->AddScore(2, 4);
    EXPECT_EQ(score->GetScore(), 440);
    // The reset comes while the count-up to 440 is still running; the half second afterwards would
    // let a surviving routine write its number.
    score->ResetGame();
    f.Run(0.5);
    EXPECT_EQ(score->GetScore(), 0);
    EXPECT_EQ(score->txtScore->GetText(), "0") << "a count-up of the old game does not overwrite the reset";
    EXPECT_EQ(score->txtBestScore->GetText(), "0");
}

TEST(ScoreManagerTest, AContinuedGameStartsFromItsSavedScore) {
    GameFixture f;
    ProgressData saved;
    saved.score = 4520;
    // The saved game has to be in place before StartGamePlay, which takes the score from it.
    f.game.gamePlayUI->progressData = saved;
    ASSERT_TRUE(f.game.gamePlayUI->StartGamePlay(GameMode::Classic));
    EXPECT_EQ(f.game.scoreManager->txtScore->GetText(), "4,520");
    f.game.scoreManager->AddScore(0, 1);
    EXPECT_EQ(f.game.scoreManager->GetScore(), 4540);
}

TEST(ScoreManagerTest, NumbersAreGroupedByThousands) {
    EXPECT_EQ(NumberFormat::N0(0), "0");
    EXPECT_EQ(NumberFormat::N0(999), "999");
    EXPECT_EQ(NumberFormat::N0(1380), "1,380");
    EXPECT_EQ(NumberFormat::N0(1234567), "1,234,567");
    EXPECT_EQ(NumberFormat::N0(-4520), "-4,520");
}

}  // namespace
}  // namespace Tilvane
