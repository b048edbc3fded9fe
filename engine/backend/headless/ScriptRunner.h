#pragma once
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/LineSource.h"

namespace Engine {

class Scene;

/// Runs automation commands one line at a time, between frames, and writes one JSON object a line for each
/// command that answers. It never runs frames itself: Step() carries out commands until one has to let
/// frames pass (then it returns RunFrame and the back end runs one frame) or the run ends. So the fixed-step
/// headless loop and a real-time window loop can both drive it; in a window, `wait S` simply means S
/// seconds of game time going by while the window's frames run.
///
/// A failed command writes {"error": "line N: ..."} and ends the run with Failed; the runner then stays
/// finished.
class ScriptRunner {
public:
    enum class Outcome {
        RunFrame,    ///< commands are letting frames pass: run one frame, then call Step() again
        Pending,     ///< no command to run yet (only when not waiting for input)
        Restart,     ///< the script asked for a restart: launch the app again, Attach() it and go on
        Quit,        ///< the script asked to quit
        EndOfInput,  ///< the script has no more lines
        Failed,      ///< a command failed; its error line has been written
    };

    /// `waitForInput`: block for the next line (headless) or report Pending (real time).
    ScriptRunner(std::unique_ptr<LineSource> source, std::ostream& out, bool waitForInput);

    /// The commands and the scene of the current launch. Must be called again after a restart.
    void Attach(const CommandRegistry& commands, const Scene& scene);
    void Detach();
    /// Steps to carry out before the next line (the launch frame, for example).
    void Queue(CommandResult result);

    Outcome Step();
    bool Finished() const { return finished_.has_value(); }

    /// Writes one JSON object as a line and flushes it.
    void WriteLine(const nlohmann::ordered_json& line);
    /// Number of the script line being run (1-based; 0 before the first).
    int LineNumber() const { return lineNumber_; }

private:
    struct Pending {
        CommandResult::Step step;
        bool begun = false;
        uint64_t untilFrame = 0;
        double untilTime = 0;
        double untilUnscaled = 0;
    };
    /// Answers, fails or queues the steps of a result; false when it failed.
    bool Apply(CommandResult result);
    Outcome Finish(Outcome outcome);
    Outcome Fail(const std::string& message);

    std::unique_ptr<LineSource> source_;
    std::ostream& out_;
    bool waitForInput_;
    const CommandRegistry* commands_ = nullptr;
    const Scene* scene_ = nullptr;
    std::deque<Pending> pending_;
    std::optional<Outcome> finished_;
    int lineNumber_ = 0;
};

}  // namespace Engine
