/*
 * Drives a script as a state machine that the frame loop resumes through Step. Each command's
 * result goes through Apply, which writes its answer and puts its steps at the front of pending_;
 * Step works that queue empty before it reads another line. Waits stay at the front across calls
 * until the scene's clock reaches their target. Every final outcome goes through Finish and is
 * repeated by later calls, whereas a restart only detaches, so the same source continues after the
 * next Attach.
 */
#include "engine/backend/headless/ScriptRunner.h"

#include <ostream>

#include "engine/backend/headless/Utf8Text.h"
#include "engine/core/Scene.h"

namespace Engine {

ScriptRunner::ScriptRunner(std::unique_ptr<LineSource> source, std::ostream& out, bool waitForInput)
    : source_(std::move(source)), out_(out), waitForInput_(waitForInput) {}

// Only the addresses are kept, so both objects must stay alive until Detach or the next Attach.
void ScriptRunner::Attach(const CommandRegistry& commands, const Scene& scene) {
    commands_ = &commands;
    scene_ = &scene;
}

// The source, the line count and any final outcome survive. Until Attach is called again, Step on
// an unfinished runner fails.
void ScriptRunner::Detach() {
    commands_ = nullptr;
    scene_ = nullptr;
    pending_.clear();
}

// Steps go to the front, so a second call's steps run before those of an earlier one. A failed
// result ends the run here, and the next Step returns Failed.
void ScriptRunner::Queue(CommandResult result) { Apply(std::move(result)); }

void ScriptRunner::WriteLine(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 (from a tampered pref, say) is replaced rather than allowed to throw.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Without the flush, a program reading through a pipe could wait for an answer still held in
    // the buffer.
    out_.flush();
}

ScriptRunner::Outcome ScriptRunner::Finish(Outcome outcome) {
    finished_ = outcome;
    pending_.clear();
    return outcome;
}

ScriptRunner::Outcome ScriptRunner::Fail(const std::string& message) {
    nlohmann::ordered_json error;
    // A message may quote outside bytes (a file name from the command line): show them, never drop them.
    const std::string shown = Utf8Text::Escaped(message);
    // Before the first line is read there is no number to give, so the message stands alone.
    error["error"] = lineNumber_ > 0 ? "line " + std::to_string(lineNumber_) + ": " + shown : shown;
    WriteLine(error);
    return Finish(Outcome::Failed);
}

bool ScriptRunner::Apply(CommandResult result) {
    if (result.Failed()) {
        Fail(result.Error());
        return false;
    }
    if (result.AnswerJson()) WriteLine(*result.AnswerJson());
    // The steps of a follow-up call come before whatever was already waiting.
    auto steps = result.TakeSteps();
    // Pushing in reverse keeps the order: with C waiting, steps A and B go in as B, then A, giving
    // A, B, C.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) pending_.push_front(Pending{std::move(*it)});
    return true;
}

ScriptRunner::Outcome ScriptRunner::Step() {
    if (finished_) return *finished_;
    if (!commands_ || !scene_) return Fail("the script runner has no scene attached");
    for (;;) {
        if (!pending_.empty()) {
            Pending& p = pending_.front();
            const FrameClock& clock = scene_->Clock();
            switch (p.step.kind) {
                case CommandResult::Step::Kind::Frames:
                    // The target is fixed when the wait reaches the front, not when it is queued,
                    // so successive waits add up. A wait of 3 begun at frame count 10 returns
                    // RunFrame at 10, 11 and 12 and ends at 13.
                    if (!p.begun) {
                        p.begun = true;
                        p.untilFrame = clock.FrameCount() + static_cast<uint64_t>(p.step.frames);
                    }
                    if (clock.FrameCount() < p.untilFrame) return Outcome::RunFrame;
                    pending_.pop_front();
                    continue;
                case CommandResult::Step::Kind::Seconds: {
                    if (!p.begun) {
                        p.begun = true;
                        p.untilTime = clock.Time() + p.step.seconds;
                        p.untilUnscaled = clock.UnscaledTime() + p.step.seconds;
                    }
                    // The tolerance absorbs rounding in summed frame times, which could otherwise
                    // cost one extra frame.
                    bool reached = clock.Time() + kTimeEpsilon >= p.untilTime;
                    // While game time stands still (time scale 0) a wait counts real frame time instead, so
                    // that it cannot hang the run.
                    bool frozen =
                        clock.TimeScale() == 0 && clock.UnscaledTime() + kTimeEpsilon >= p.untilUnscaled;
                    if (!reached && !frozen) return Outcome::RunFrame;
                    pending_.pop_front();
                    continue;
                }
                case CommandResult::Step::Kind::Call: {
                    // The call is moved out before the pop, which destroys the entry p refers to.
                    // It must also be popped before Apply pushes the call's own steps in front.
                    auto call = std::move(p.step.call);
                    pending_.pop_front();
                    if (!Apply(call ? call() : CommandResult())) return Outcome::Failed;
                    continue;
                }
                case CommandResult::Step::Kind::End: {
                    // Copied first, because clearing the queue destroys p.
                    auto end = p.step.end;
                    pending_.clear();
                    if (end == CommandResult::End::Restart) {
                        // Finish is not called, since that would make every later Step return the
                        // same outcome.
                        Detach();
                        return Outcome::Restart;
                    }
                    return Finish(Outcome::Quit);
                }
            }
        }
        std::string line;
        switch (source_->Next(line, waitForInput_)) {
            case LineSource::Status::Pending:
                return Outcome::Pending;
            case LineSource::Status::End:
                return Finish(Outcome::EndOfInput);
            case LineSource::Status::Failed:
                return Fail(source_->Error());
            case LineSource::Status::Line:
                break;
        }
        // Counted before parsing, so blank and malformed lines keep the numbers in step with the
        // script.
        ++lineNumber_;
        ScriptCommand command;
        std::string error;
        switch (ScriptCommand::Parse(line, command, error)) {
            case ScriptCommand::ParseStatus::Blank:
                continue;
            case ScriptCommand::ParseStatus::Malformed:
                return Fail(error);
            case ScriptCommand::ParseStatus::Command:
                break;
        }
        // Any steps queued here are carried out by the next pass of the loop, before another line
        // is read.
        if (!Apply(commands_->Execute(command))) return Outcome::Failed;
    }
}

}  // namespace Engine
