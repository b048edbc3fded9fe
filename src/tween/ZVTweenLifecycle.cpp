#include "src/tween/ZVTweenLifecycle.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "src/tween/ZVTweenUtility.h"

namespace Tilvane::UITween {

ZVTweenLifecycle::ZVTweenLifecycle() {
    RegisterOperation("PlayAfterDelay", &ZVTweenLifecycle::PlayAfterDelay);
    RegisterOperation("Pause", &ZVTweenLifecycle::Pause);
    RegisterOperation("Resume", &ZVTweenLifecycle::Resume);
}

void ZVTweenLifecycle::Play() {
    if (!MayStart()) return;
    StartRoutine("PlayAfterSkipFrame", PlayAfterSkipFrame());
}

Engine::Routine ZVTweenLifecycle::PlayAfterSkipFrame() {
    // Settings chained onto a new tween in its creating frame all apply from the first step.
    co_await Engine::EndOfFrame();
    if (delay <= 0)
        isPlaying = true;
    else
        Invoke("PlayAfterDelay", delay);
}

void ZVTweenLifecycle::Stop() {
    isPlaying = false;
    StopAllRoutines();
    CancelInvoke();
    DestroyThis();
}

float ZVTweenLifecycle::GetLerpT(double time) const {
    const double d = duration;
    if (d < time) time = d;
    const float t = d == 0 ? 1.0f : static_cast<float>(time / d);
    switch (easeType) {
        case Ease::Linear:
            return linearAnimationCurve.Evaluate(t);
        case Ease::EaseIn:
            return ZVTweenUtility::EaseIn(t);
        case Ease::EaseOut:
            return ZVTweenUtility::EaseOut(t);
        case Ease::Custom:
            return animationCurve ? animationCurve->Evaluate(t) : t;
        default:
            return t;
    }
}

void ZVTweenLifecycle::Update(float dt) {
    if (!isPlaying || isPaused) return;
    elapsedTime += dt;
    const bool passEnded = elapsedTime >= duration - Engine::kTimeEpsilon;
    if (passEnded && elapsedTime < duration) elapsedTime = duration;
    UpdateAnimation();
    if (!passEnded) return;

    isPlaying = false;
    ++elapsedLoop;
    const bool complete = loopCount >= 2 ? elapsedLoop >= loopCount : loopCount >= 0;
    if (complete) {
        // A copy, so that a callback that sets a new one on this tween does not pull itself from under us.
        if (auto onComplete = OnCompleteDeletegate) onComplete();
        DestroyThis();
        return;
    }
    switch (loopType) {
        case LoopType::PingPong:
            SwapEndPoints();
            if (elapsedLoop % 2 == 0)
                if (auto onLoop = OnLoopCompleteDelegate) onLoop(elapsedLoop / 2);
            break;
        case LoopType::Loop:
            RepeatPass();
            if (auto onLoop = OnLoopCompleteDelegate) onLoop(elapsedLoop);
            break;
        default:
            break;
    }
    elapsedTime = 0;
    isPlaying = true;
}

void ZVTweenLifecycle::DestroyThis() {
    // The removal takes effect at the end of the frame; the animated object stays.
    if (Engine::SceneObject* object = GetSceneObject()) object->GetScene()->Destroy(this);
}

}  // namespace Tilvane::UITween
