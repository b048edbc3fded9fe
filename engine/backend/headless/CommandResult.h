#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What a command did: an optional answer (one JSON line), or a failure that ends the run, followed by steps
/// that the script runner carries out in order before it reads the next command — frames to let pass, game
/// time to wait for, further calls, or the end of the run. Because the steps are data rather than a blocking
/// loop, the same command works under the fixed-step headless loop and in a real-time window.
class CommandResult {
public:
    /// How a command can end the run.
    enum class End { Quit, Restart };
    using Call = std::function<CommandResult()>;

    struct Step {
        enum class Kind { Frames, Seconds, Call, End };
        Kind kind = Kind::Frames;
        int64_t frames = 0;
        double seconds = 0;
        Call call;
        End end = End::Quit;
    };

    /// Done, with nothing to answer.
    CommandResult() = default;
    static CommandResult Answer(nlohmann::ordered_json answer);
    static CommandResult Failure(std::string message);
    /// Ends the run (after any steps before it).
    static CommandResult EndRun(End end);

    /// Let `count` frames run.
    CommandResult& ThenFrames(int64_t count);
    /// Let frames run until `seconds` of game time have passed (counted from when this step begins).
    CommandResult& ThenSeconds(double seconds);
    /// Run `call` once the steps before it are done; its result is handled like a command's.
    CommandResult& Then(Call call);
    CommandResult& ThenEnd(End end);

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    const std::optional<nlohmann::ordered_json>& AnswerJson() const { return answer_; }
    const std::vector<Step>& Steps() const { return steps_; }
    std::vector<Step> TakeSteps() { return std::move(steps_); }

private:
    std::optional<nlohmann::ordered_json> answer_;
    std::string error_;
    bool failed_ = false;
    std::vector<Step> steps_;
};

}  // namespace Engine
