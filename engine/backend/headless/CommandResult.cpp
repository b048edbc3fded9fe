/*
 * Builds results as plain data: the static functions create an answer, a failure or an end of run,
 * and the Then functions append one step each to the same list. They return the object itself so
 * that calls can be chained, and the order of the calls is the order of the steps.
 */
#include "engine/backend/headless/CommandResult.h"

namespace Engine {

CommandResult CommandResult::Answer(nlohmann::ordered_json answer) {
    CommandResult r;
    r.answer_ = std::move(answer);
    return r;
}

CommandResult CommandResult::Failure(std::string message) {
    CommandResult r;
    r.failed_ = true;
    r.error_ = std::move(message);
    return r;
}

CommandResult CommandResult::EndRun(End end) {
    CommandResult r;
    r.ThenEnd(end);
    return r;
}

CommandResult& CommandResult::ThenFrames(int64_t count) {
    Step s;
    s.kind = Step::Kind::Frames;
    // Negative counts become 0, so a stored step never asks for less than nothing.
    s.frames = count < 0 ? 0 : count;
    steps_.push_back(std::move(s));
    return *this;
}

CommandResult& CommandResult::ThenSeconds(double seconds) {
    Step s;
    s.kind = Step::Kind::Seconds;
    // Written as a test for greater than zero so that NaN, which fails every comparison, also
    // becomes 0.
    s.seconds = seconds > 0 ? seconds : 0;
    steps_.push_back(std::move(s));
    return *this;
}

CommandResult& CommandResult::Then(Call call) {
    Step s;
    s.kind = Step::Kind::Call;
    s.call = std::move(call);
    steps_.push_back(std::move(s));
    return *this;
}

CommandResult& CommandResult::ThenEnd(End end) {
    Step s;
    s.kind = Step::Kind::End;
    s.end = end;
    steps_.push_back(std::move(s));
    return *this;
}

}  // namespace Engine
