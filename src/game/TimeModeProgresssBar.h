#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The clock of the timed mode: whole seconds counting down from the start time, drawn as a bar whose fill is
/// the time left over the full time, with the seconds left beside it. It ticks by a repeating delayed call,
/// first after 1 s, then every second.
class TimeModeProgresssBar : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(TimeModeProgresssBar)
    TimeModeProgresssBar();

    /// Full time from the settings; time left := `seconds` kept within 0 … full; shown at once.
    void SetTimer(float seconds);
    /// Schedules the tick unless it is scheduled.
    void StartTimer();
    void ResumeTimer() { StartTimer(); }
    void PauseTimer();
    void StopTimer() { PauseTimer(); }
    /// Adds time, capped at the full time; the next tick draws it.
    void AddTime(float seconds);
    int GetRemainingTimer() const { return static_cast<int>(remainingTime); }
    float GetFillAmount() const { return maxTimer > 0 ? remainingTime / maxTimer : 0.0f; }
    /// One tick.
    void StartContinuousTimer();
    /// Seconds as the clock shows them: minutes, a colon and two digits ("0:42", "1:05"); never below 0.
    static std::string TimerText(int seconds);

    float maxTimer = 0;
    float remainingTime = 0;
    Engine::Ref<Engine::Image> imgTimerBar;
    /// The seconds left beside the bar (optional).
    Engine::Ref<Engine::Text> txtTimer;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSeconds();
    Engine::Subscription gameOver_;
    Engine::Subscription gamePaused_;
};

}  // namespace Tilvane
