/*
 * Passes control between nested coroutines and records what a suspended one waits for. A child
 * shares its parent's RoutineState, whose `current` names the innermost coroutine, so the
 * scheduler resumes that one directly. Returned handles transfer control without a round trip
 * through the scheduler.
 */
#include "engine/time/Routine.h"

#include "engine/time/FrameClock.h"
#include "engine/time/Scheduler.h"

namespace Engine {

// A finished child resumes its parent at once; only a routine without a parent marks the shared
// state finished.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->current = p.parent;
        return p.parent;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.handle_.promise();
    cp.state = parent.promise().state;
    cp.parent = parent;
    // Without this the scheduler would resume the parent while its child is still waiting.
    if (cp.state) cp.state->current = child.handle_;
    return child.handle_;
}

static void BeginWait(Routine::Handle h, RoutineWait kind, double seconds) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->wait = kind;
    s->waitSeconds = seconds >= 0 ? seconds : 0;  // negative or invalid: the next frame
    s->waitStart = s->clock ? s->clock->Time() : 0;
    s->waitFrame = s->clock ? s->clock->FrameCount() : 0;
}

void Seconds::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, RoutineWait::Seconds, seconds); }
void NextFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, RoutineWait::NextFrame, 0); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, RoutineWait::EndOfFrame, 0); }

}  // namespace Engine
