/*
 * Checks the timed mode's clock: its text, its bar and its one-second tick. The text needs no
 * scene, the bar is tested on a bare scene object, and the stopping of the tick in a whole game.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "src/game/GamePlayUI.h"
#include "src/game/TimeModeProgresssBar.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

TEST(TimeModeProgresssBarTest, TheSecondsReadAsMinutesAndTwoDigits) {
    // Minutes are not padded but seconds are, so 605 reads 10:05. A negative time is shown as
    // 0:00.
    const std::vector<std::pair<int, std::string>> cases = {
        {60, "1:00"}, {59, "0:59"}, {42, "0:42"}, {9, "0:09"}, {0, "0:00"}, {-3, "0:00"}, {605, "10:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeModeProgresssBar::TimerText(seconds), text) << seconds;
}

TEST(TimeModeProgresssBarTest, AZeroFullTimeGivesAnEmptyBarInsteadOfADivisionByZero) {
    Engine::Scene scene;
    Engine::SceneObject* bar = scene.CreateObject("Bar", nullptr, true);
    auto* image = bar->AddComponent<Engine::Image>();
    image->SetType(Engine::Image::Type::Filled);
    auto* clock = bar->AddComponent<TimeModeProgresssBar>();
    clock->imgTimerBar = image;
    // A full time of 0, as settings without a start time would give.
    clock->maxTimer = 0;
    clock->remainingTime = 10;
    EXPECT_FLOAT_EQ(clock->GetFillAmount(), 0);
    clock->StartContinuousTimer();
    // 70 frames are about 1.17 s, long enough for one tick to update the bar.
    for (int i = 0; i < 70; ++i) scene.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(std::isfinite(image->FillAmount()));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
}

TEST(TimeModeProgresssBarTest, LeavingTheGameStopsTheClock) {
    Testing::GameFixture f;
    GamePlayUI* ui = f.game.gamePlayUI;
    ASSERT_TRUE(ui->StartGamePlay(GameMode::Timed));
    // Two ticks take the clock from 60 to 58, the value that must still stand two seconds after
    // the reset.
    f.Run(2);
    ASSERT_TRUE(f.game.timer->IsInvoking());
    ui->ResetGame();
    EXPECT_FALSE(f.game.timer->IsInvoking());
    f.Run(2);
    EXPECT_EQ(f.game.timer->GetRemainingTimer(), 58) << "no tick after the game was left";
}

}  // namespace
}  // namespace Tilvane
