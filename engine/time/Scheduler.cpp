/*
 * Runs delayed calls and coroutines against the frame clock. Stopping or cancelling first sets a
 * flag, and removal follows where nothing is using the entry: routines go in Collect, delayed
 * calls at the end of RunDue. Each wait and call carries the frame it was made in, so RunDue
 * leaves it for a later frame even when its time is zero. Routines are resumed only through
 * Resume, which guards the one being executed from destruction.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/FrameClock.h"

namespace Engine {

Scheduler::~Scheduler() = default;

void Scheduler::Invoke(Component* owner, const std::string& name, double delay, double interval, bool repeating) {
    // A negative or invalid time means "as soon as possible": next frame, or every frame when repeating.
    if (!(delay >= 0)) delay = 0;
    if (!(interval >= 0)) interval = 0;
    // The frame stamp keeps a call scheduled by another operation from running in the same frame,
    // and the rising order number settles ties between equal due times.
    auto e = std::make_unique<InvokeEntry>(
        InvokeEntry{owner, name, clock_.Time(), delay, interval, repeating, clock_.FrameCount(), nextOrder_++});
    invokes_.push_back(std::move(e));
}

// Only marks the entries: this may be called from an operation inside RunDue, which still holds
// raw pointers to them.
void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
    for (auto& e : invokes_)
        if (e->owner == owner && e->name == name) e->cancelled = true;
}

void Scheduler::CancelAllInvokes(Component* owner) {
    for (auto& e : invokes_)
        if (e->owner == owner) e->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == owner && e->name == name; });
}

bool Scheduler::IsInvokingAny(const Component* owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == owner; });
}

// Cancelled entries stay in the list until the next RunDue, so its size would count too many.
size_t Scheduler::PendingInvokeCount() const {
    return std::count_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return !e->cancelled; });
}

uint64_t Scheduler::StartRoutine(Component* owner, const std::string& name, Routine routine) {
    if (!routine) return 0;
    auto s = std::make_unique<RoutineState>();
    s->owner = owner;
    s->clock = &clock_;
    s->name = name;
    s->id = nextId_++;
    s->current = routine.GetHandle();
    // Must be linked before the first resume: BeginWait ignores a coroutine without a state, and
    // its first wait would be lost.
    routine.GetHandle().promise().state = s.get();
    s->top = std::move(routine);
    RoutineState* raw = s.get();
    uint64_t id = raw->id;
    routines_.push_back(std::move(s));
    Resume(raw);
    // The first resume may already have ended the routine and freed its state, so the answer comes
    // from a lookup by the saved id and not through `raw`.
    return IsRoutineRunningById(id) ? id : 0;
}

void Scheduler::Resume(RoutineState* s) {
    // Cleared before resuming, because the coroutine stores its next wait during resume().
    s->wait = RoutineWait::None;
    // While this is set Collect passes the state over, so a routine that stops itself is not
    // destroyed in the middle of its own execution.
    s->running = true;
    s->current.resume();
    s->running = false;
    // Picks up both a normal end and a stop requested during the run. Collect may free `s`, so
    // nothing may touch it afterwards.
    if (s->finished || s->stopRequested) {
        s->stopRequested = true;
        Collect();
    }
}

void Scheduler::Collect() {
    // Destroying a routine may run destructors that stop others; collect into a local list first.
    std::vector<std::unique_ptr<RoutineState>> dead;
    for (auto& s : routines_)
        if (s && s->stopRequested && !s->running) dead.push_back(std::move(s));
    // The moved-out slots have to go before `dead` is cleared: a destructor that stops another
    // routine re-enters the loops over this list, which dereference every element.
    routines_.erase(std::remove(routines_.begin(), routines_.end(), nullptr), routines_.end());
    dead.clear();
}

void Scheduler::StopRoutine(const Component* owner, const std::string& name) {
    for (auto& s : routines_)
        if (s->owner == owner && s->name == name) s->stopRequested = true;
    Collect();
}

void Scheduler::StopRoutineById(uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id) s->stopRequested = true;
    Collect();
}

void Scheduler::StopAllRoutines(const Component* owner) {
    for (auto& s : routines_)
        if (s->owner == owner) s->stopRequested = true;
    Collect();
}

bool Scheduler::IsRoutineRunning(const Component* owner, const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& s) {
        return s->owner == owner && s->name == name && !s->stopRequested && !s->finished;
    });
}

bool Scheduler::IsRoutineRunningById(uint64_t id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& s) { return s->id == id && !s->stopRequested && !s->finished; });
}

// Delayed calls are only marked here, while suspended routines are destroyed at once; a running
// one goes when its resume returns.
void Scheduler::RemoveOwner(Component* owner) {
    CancelAllInvokes(owner);
    StopAllRoutines(owner);
}

bool Scheduler::IsDue(const RoutineState& s) const {
    if (s.stopRequested || s.finished || s.running) return false;
    switch (s.wait) {
        case RoutineWait::Seconds:
            // A wait of 0.5 begun at time 2.0 ends in the first later frame whose time reaches
            // 2.5, less the epsilon that absorbs rounding.
            return clock_.FrameCount() > s.waitFrame && clock_.Time() - s.waitStart >= s.waitSeconds - kTimeEpsilon;
        case RoutineWait::NextFrame:
            return clock_.FrameCount() > s.waitFrame;
        // End-of-frame waits are left to RunEndOfFrame.
        default:
            return false;
    }
}

void Scheduler::RunDue() {
    // Routines first, over a snapshot of ids: one started now is first checked next frame.
    std::vector<uint64_t> ids;
    for (auto& s : routines_)
        if (IsDue(*s)) ids.push_back(s->id);
    for (uint64_t id : ids) {
        // Looked up and checked again, since a routine resumed earlier in this loop may have
        // stopped this one and freed its state.
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& s) { return s->id == id; });
        if (it != routines_.end() && IsDue(**it)) Resume(it->get());
    }

    // Then delayed calls, earliest due first.
    std::vector<InvokeEntry*> due;
    for (auto& e : invokes_) {
        if (e->cancelled || clock_.FrameCount() <= e->frame) continue;
        if (clock_.Time() - e->start >= e->delay - kTimeEpsilon) due.push_back(e.get());
    }
    std::stable_sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        double da = a->start + a->delay, db = b->start + b->delay;
        return da != db ? da < db : a->order < b->order;
    });
    // Entries live in unique_ptrs that are only erased below, so the pointers stay valid.
    for (InvokeEntry* e : due) {
        if (e->cancelled) continue;
        if (e->repeating) {
            // Counts on from the due time, not from now, so lateness does not add up: start 1.0
            // and delay 0.5 run at 1.6 with interval 2 give start 1.5 and the next call at 3.5. An
            // entry that has fallen behind catches up by one call per frame.
            e->start = e->start + e->delay;
            e->delay = e->interval > 0 ? e->interval : 0;
            e->frame = clock_.FrameCount();
        } else {
            // Marked before the call, so that IsInvoking no longer counts it and the operation can
            // schedule itself again.
            e->cancelled = true;
        }
        Component* owner = e->owner;
        std::string name = e->name;
        owner->RunOperation(name);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return e->cancelled; }),
                   invokes_.end());
}

// No frame check here: a wait begun during this frame's RunDue ends in the same frame. The ids are
// gathered first, so a routine that waits for the end of frame again is held until the next call.
void Scheduler::RunEndOfFrame() {
    std::vector<uint64_t> ids;
    for (auto& s : routines_)
        if (s->wait == RoutineWait::EndOfFrame && !s->stopRequested && !s->running) ids.push_back(s->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& s) { return s->id == id; });
        if (it != routines_.end() && (*it)->wait == RoutineWait::EndOfFrame && !(*it)->stopRequested)
            Resume(it->get());
    }
}

}  // namespace Engine
