/*
 * Counts the time left down by one each second and ends the game when it runs out. SetTimer fixes
 * the limits and the first display, and StartTimer sets off the repeating call that runs
 * StartContinuousTimer. Pause and game-over events from GamePlayUI stop and restart that call,
 * leaving remainingTime as it was.
 */
#include "src/game/TimeModeProgresssBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

static const char* const kTick = "StartContinuousTimer";

TimeModeProgresssBar::TimeModeProgresssBar() {
    RegisterOperation(kTick, &TimeModeProgresssBar::StartContinuousTimer);
}

void TimeModeProgresssBar::OnEnable() {
    gameOver_ = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode) { StopTimer(); });
    gamePaused_ = GamePlayUI::OnGamePausedEvent.Subscribe([this](GameMode, bool paused) {
        if (paused) return PauseTimer();
        // A window closing after the game was left (home from the pause window) resumes nothing.
        GamePlayUI* ui = GamePlayUI::Instance();
        if (ui && ui->HasGame()) StartTimer();
    });
}

void TimeModeProgresssBar::OnDisable() {
    gameOver_.Reset();
    gamePaused_.Reset();
}

void TimeModeProgresssBar::SetTimer(float seconds) {
    GamePlayUI* ui = GamePlayUI::Instance();
    maxTimer = ui ? ui->timeModeInitialTimer() : 0.0f;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a full time of 90, a request for 120 becomes 90.
    remainingTime = std::clamp(seconds, 0.0f, std::max(maxTimer, 0.0f));
    if (imgTimerBar) imgTimerBar->SetFillAmount(GetFillAmount());
    ShowSeconds();
}

std::string TimeModeProgresssBar::TimerText(int seconds) {
    seconds = std::max(seconds, 0);
    const int rest = seconds % 60;
    // The extra 0 pads a single digit: 125 gives 2 and a rest of 5, shown as "2:05".
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void TimeModeProgresssBar::ShowSeconds() {
    if (txtTimer) txtTimer->SetText(TimerText(GetRemainingTimer()));
}

void TimeModeProgresssBar::StartTimer() {
    // The test keeps a second start from scheduling the tick again. After a pause the next tick
    // comes a full second later, so the part of a second already run is not counted.
    if (!IsInvoking(kTick)) InvokeRepeating(kTick, 1.0, 1.0);
}

void TimeModeProgresssBar::PauseTimer() {
    if (IsInvoking(kTick)) CancelInvoke(kTick);
}

void TimeModeProgresssBar::AddTime(float seconds) {
    remainingTime = std::clamp(remainingTime + seconds, 0.0f, std::max(maxTimer, 0.0f));
    // The seconds show the gain at once; the bar follows with the next tick.
    ShowSeconds();
}

void TimeModeProgresssBar::StartContinuousTimer() {
    if (remainingTime > 0) remainingTime -= 1;
    ShowSeconds();
    // The slide lasts as long as the gap between ticks and is linear, so successive slides join
    // into one even movement.
    if (imgTimerBar)
        UITween::ZVTweenExtentions::FillAmount(imgTimerBar.Get(), GetFillAmount(), 1.0f)
            ->SetEase(UITween::Ease::Linear);
    if (remainingTime <= 0) {
        // The clock stops before the rescue is asked for, so no further tick can trigger it again.
        // Going from 1 to 0 shows "0:00" and ends within the same tick.
        StopTimer();
        GamePlayUI* ui = GamePlayUI::Instance();
        // An ending already under way (the rescue or game-over stage included) takes no second trigger.
        if (ui && !ui->IsGameEnding()) ui->TryRescueGame(GameOverReason::TIME_OVER);
    }
}

}  // namespace Tilvane
