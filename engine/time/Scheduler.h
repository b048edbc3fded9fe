#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace Engine {

class Component;
class FrameClock;

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

/// The book-keeping of one running routine.
struct RoutineState {
    Component* owner = nullptr;
    const FrameClock* clock = nullptr;
    std::string name;
    uint64_t id = 0;
    Routine top;
    Routine::Handle current;
    RoutineWait wait = RoutineWait::None;
    double waitStart = 0;
    double waitSeconds = 0;
    uint64_t waitFrame = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

/// Delayed calls by (owner, operation name) and waiting routines, both run on the frame clock.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
    ~Scheduler();

    // Delayed calls of the owner's registered operations; the operation is looked up when it is due.
    void Invoke(Component* owner, const std::string& name, double delay, double interval, bool repeating);
    void CancelInvoke(Component* owner, const std::string& name);
    void CancelAllInvokes(Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    bool IsInvokingAny(const Component* owner) const;

    // Routines. Starting runs the routine at once up to its first wait. Returns its id (0 if it ended).
    uint64_t StartRoutine(Component* owner, const std::string& name, Routine routine);
    void StopRoutine(const Component* owner, const std::string& name);
    void StopRoutineById(uint64_t id);
    void StopAllRoutines(const Component* owner);
    bool IsRoutineRunning(const Component* owner, const std::string& name) const;
    bool IsRoutineRunningById(uint64_t id) const;

    /// Everything of an owner that is going away.
    void RemoveOwner(Component* owner);

    /// Frame step: due routines resume, then due delayed calls run.
    void RunDue();
    /// End-of-frame step.
    void RunEndOfFrame();

    size_t PendingInvokeCount() const;

private:
    struct InvokeEntry {
        Component* owner;
        std::string name;
        double start;
        double delay;
        double interval;
        bool repeating;
        uint64_t frame;
        uint64_t order;
        bool cancelled = false;
    };
    void Resume(RoutineState* s);
    void Collect();
    bool IsDue(const RoutineState& s) const;

    const FrameClock& clock_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
    uint64_t nextOrder_ = 1;
};

}  // namespace Engine
