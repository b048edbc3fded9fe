#pragma once
#include <functional>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "src/tween/AnimationType.h"
#include "src/tween/Ease.h"
#include "src/tween/LoopType.h"

namespace Tilvane::UITween {

/// The life every tween component shares: it is added to the object it animates, starts at the end of the
/// frame that made it (or `delay` seconds later), steps itself once per frame with the frame's time, writes
/// one property, runs its passes and removes itself at the end of the frame in which it completes.
///
/// A pass ends in the first step at which `duration` seconds have passed (within the engine's frame-time
/// tolerance, so that a pass and a wait of equal length end in the same frame); that step writes the value
/// at t = 1. Time beyond the end of a pass is dropped. Completion: `loopCount` 0 or 1 → after one pass;
/// 2 or more → after `loopCount` passes; negative → never. Between passes `PingPong` swaps the start and
/// end values and reports every second pass (with the number of there-and-back cycles done); `Loop` starts
/// from the start value again and reports every pass.
///
/// Steps run only while the object is active. Copies of an object (templates) do not carry its tweens.
class ZVTweenLifecycle : public Engine::Component {
public:
    float delay = 0;
    int loopCount = 0;
    Ease easeType = Ease::EaseIn;
    /// Used when `easeType` is `Custom`; without one the time fraction is used as it is.
    std::optional<Engine::AnimationCurve> animationCurve;
    LoopType loopType = LoopType::PingPong;
    std::function<void()> OnCompleteDeletegate;
    std::function<void(int)> OnLoopCompleteDelegate;
    bool isPlaying = false;
    bool isPaused = false;
    /// Seconds into the current pass.
    double elapsedTime = 0;
    float duration = 1;
    int elapsedLoop = 0;
    Engine::AnimationCurve linearAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    AnimationType animationType = AnimationType::AnchorX;

    /// Schedules the start: at the end of this frame, then after `delay`. Refused by tweens whose start
    /// needs their object active when it is not.
    void Play();
    /// Suspends and continues the steps (the elapsed time is frozen meanwhile). Also answer the requests
    /// "Pause" and "Resume" sent by name to the object.
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// Ends the tween where it stands, without its completion callback: no further step, no pending start,
    /// and the component is removed at the end of the frame.
    void Stop();
    /// Target of the delayed call "PlayAfterDelay".
    void PlayAfterDelay() { isPlaying = true; }

    /// The eased parameter at `time` seconds into a pass.
    float GetLerpT(double time) const;

    void Update(float dt) override;

protected:
    ZVTweenLifecycle();
    ZVTweenLifecycle(const ZVTweenLifecycle&) = default;

    /// Whether Play may schedule the start now.
    virtual bool MayStart() const { return true; }
    /// Writes the value at the current elapsed time.
    virtual void UpdateAnimation() = 0;
    /// The next pass of a `PingPong` tween runs from the end value back to the start value.
    virtual void SwapEndPoints() = 0;
    /// The next pass of a `Loop` tween runs over the same values again.
    virtual void RepeatPass() {}

private:
    Engine::Routine PlayAfterSkipFrame();
    void DestroyThis();
};

}  // namespace Tilvane::UITween
