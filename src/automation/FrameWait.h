#pragma once
#include <functional>

#include "engine/backend/headless/CommandResult.h"

namespace Tilvane {

/// Lets frames run until a condition holds, for commands that wait for the game rather than for a fixed time.
class FrameWait {
public:
    /// Checks `done` now and after every frame; once it holds, runs `then` (if given). Gives up after
    /// `maxSeconds` of game time with a failure naming `what`.
    static Engine::CommandResult Until(std::function<bool()> done, double maxSeconds, const std::string& what,
                                       Engine::CommandResult::Call then = nullptr);

private:
    static Engine::CommandResult Check(std::function<bool()> done, double deadline, std::string what,
                                       Engine::CommandResult::Call then);
};

}  // namespace Tilvane
