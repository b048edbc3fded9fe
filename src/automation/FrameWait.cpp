/*
 * Polls a condition once a frame: Until fixes the deadline on the game clock, and Check finishes,
 * fails or schedules itself for the next frame.
 */
#include "src/automation/FrameWait.h"

#include "engine/time/Time.h"

namespace Tilvane {

Engine::CommandResult FrameWait::Until(std::function<bool()> done, double maxSeconds, const std::string& what,
                                       Engine::CommandResult::Call then) {
    return Check(std::move(done), Engine::Time::Now() + maxSeconds, what, std::move(then));
}

Engine::CommandResult FrameWait::Check(std::function<bool()> done, double deadline, std::string what,
                                       Engine::CommandResult::Call then) {
    // Tested before the deadline, so a condition that comes true just as time runs out still
    // succeeds, and a wait of zero seconds gets one test.
    if (done()) return then ? then() : Engine::CommandResult();
    if (Engine::Time::Now() >= deadline)
        return Engine::CommandResult::Failure(what + " did not happen in time");
    return Engine::CommandResult().ThenFrames(1).Then(
        [done = std::move(done), deadline, what = std::move(what), then = std::move(then)] {
            return Check(done, deadline, what, then);
        });
}

}  // namespace Tilvane
