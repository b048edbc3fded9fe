/*
 * Checks how the script runner turns lines into commands, frames and answers. Each call to Step
 * runs until the runner needs a frame, waits for input or is finished, and the caller must run the
 * requested frame before stepping again. Most tests let the harness do this and count the frames;
 * the polling test steps by hand to see each outcome. Commands return results whose queued steps
 * the runner works through before it reads another line.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptRunner.h"
#include "tests/engine/backend/headless/RunnerHarness.h"

namespace Engine {
namespace {

using Outcome = ScriptRunner::Outcome;
using Testing::RunnerHarness;

TEST(ScriptRunnerTest, FramesAndWaitsLetTheRightNumberOfFramesPass) {
    // Waits are turned into frames of 1/60 s, rounded up: 0.01 s is 0.6 of a frame and takes 1,
    // and 0.05 s takes 3, so the mixed script needs 2 + 3 + 1 = 6.
    const std::vector<std::pair<std::string, int>> cases = {
        {"frames 3", 3},      {"frames 0", 0}, {"wait 0", 0},   {"wait 0.5", 30},
        {"wait 0.01", 1},     {"wait 2", 120}, {"wait 0.1", 6}, {"frames 2\nwait 0.05\nframes 1", 6},
        {"tap 1 1\nback", 3},
    };
    for (const auto& [script, frames] : cases) {
        RunnerHarness h;
        EXPECT_EQ(h.Run(script), Outcome::EndOfInput) << script;
        EXPECT_EQ(h.frames, frames) << script;
    }
}

TEST(ScriptRunnerTest, WaitEndsWhileGameTimeStandsStill) {
    RunnerHarness h;
    // With game time stopped, a wait measured on the scene's clock would never finish; the 30
    // frames show that it does not depend on that clock.
    h.ui.scene.Clock().SetTimeScale(0);
    EXPECT_EQ(h.Run("wait 0.5"), Outcome::EndOfInput);
    EXPECT_EQ(h.frames, 30);
}

TEST(ScriptRunnerTest, WritesOneLinePerAnswerInCommandOrder) {
    RunnerHarness h;
    EXPECT_EQ(h.Run("dump\nframes 6\npause\ndump time\nwait 0\n"), Outcome::EndOfInput);
    auto lines = h.Lines();
    ASSERT_EQ(lines.size(), 2u) << h.out.str();
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": 0})"));
    // Six frames of 1/60 s make 0.1 s. The frames, pause and wait commands add no line of their
    // own, which leaves the two dumps.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time": 0.1})"));
}

TEST(ScriptRunnerTest, FollowUpCallsRunAfterTheStepsBeforeThemAndBeforeTheNextLine) {
    RunnerHarness h;
    std::vector<std::string> order;
    auto mark = [&](const std::string& what) { order.push_back(what + "@" + std::to_string(h.frames)); };
    h.commands.Register("nested", "", [&](const ScriptCommand&) {
        mark("a");
        return CommandResult()
            .ThenFrames(2)
            .Then([&] {
                mark("b");
                // Steps returned by a follow-up go ahead of what the outer result still has
                // queued. So "c" runs one frame after "b", at 3, and only then does the outer
                // ThenFrames(1) lead to "d" at 4.
                return CommandResult::Answer({{"b", true}}).ThenFrames(1).Then([&] {
                    mark("c");
                    return CommandResult();
                });
            })
            .ThenFrames(1)
            .Then([&] {
                mark("d");
                return CommandResult();
            });
    });
    h.commands.Register("mark", "", [&](const ScriptCommand&) { return (mark("e"), CommandResult()); });
    EXPECT_EQ(h.Run("nested\nmark"), Outcome::EndOfInput);
    // "e" shares frame 4 with "d": the next line is read as soon as the queue is empty, without a
    // frame in between.
    EXPECT_EQ(order, (std::vector<std::string>{"a@0", "b@2", "c@3", "d@4", "e@4"}));
    EXPECT_EQ(h.Lines().size(), 1u);
}

TEST(ScriptRunnerTest, AFailureWritesOneErrorLineAndEndsTheRun) {
    RunnerHarness h;
    int later = 0;
    h.commands.Register("later", "", [&](const ScriptCommand&) { return (++later, CommandResult()); });
    h.commands.Register("fails-later", "", [](const ScriptCommand&) {
        return CommandResult().ThenFrames(1).Then([] { return CommandResult::Failure("gave up"); });
    });
    EXPECT_EQ(h.Run("# set-up\n\nfails-later\nlater\n"), Outcome::Failed);
    EXPECT_EQ(h.LastError(), "line 3: gave up");
    EXPECT_EQ(h.runner->Step(), Outcome::Failed) << "the runner stays finished";
    EXPECT_EQ(later, 0);
    EXPECT_EQ(h.Lines().size(), 1u);
}

TEST(ScriptRunnerTest, QuitEndsTheRunAndNothingAfterItRuns) {
    RunnerHarness h;
    EXPECT_EQ(h.Run("frames 2\nquit\ndump\n"), Outcome::Quit);
    EXPECT_EQ(h.frames, 2);
    EXPECT_EQ(h.out.str(), "");
    EXPECT_EQ(h.runner->Step(), Outcome::Quit);
}

TEST(ScriptRunnerTest, RestartHandsOverToTheNextLaunchAttachedToIt) {
    RunnerHarness first;
    EXPECT_EQ(first.Run("frames 5\nrestart\ndump\n"), Outcome::Restart);
    EXPECT_EQ(first.out.str(), "");

    // The next launch: a new scene with its own commands; the same runner reads on.
    auto runner = std::move(first.runner);
    RunnerHarness second;
    // Attaching replaces both the commands and the scene, as those of the first launch must not be
    // used any more. The unread "dump" is still in the runner's source.
    runner->Attach(second.commands, second.ui.scene);
    second.runner = std::move(runner);
    // Drive is called directly because Run would build a new runner and lose the rest of the
    // script. The time of 0 in the answer shows that the new scene was asked, not the one that had
    // run five frames.
    EXPECT_EQ(second.Drive(), Outcome::EndOfInput);
    EXPECT_EQ(first.Lines(), std::vector<nlohmann::json>{nlohmann::json::parse(R"({"time": 0})")})
        << "answers keep going to the same output";
}

TEST(ScriptRunnerTest, APollingRunnerReportsPendingUntilALineArrives) {
    RunnerHarness h;
    auto source = std::make_unique<TextLineSource>("", true);
    // The runner takes ownership of the source, so this plain pointer is good only while that
    // runner exists.
    TextLineSource* lines = source.get();
    h.runner = std::make_unique<ScriptRunner>(std::move(source), h.out, false);
    h.runner->Attach(h.commands, h.ui.scene);
    EXPECT_EQ(h.runner->Step(), Outcome::Pending);
    lines->Append("frames 2\ndump\n");
    EXPECT_EQ(h.runner->Step(), Outcome::RunFrame);
    h.ui.Frame();
    EXPECT_EQ(h.runner->Step(), Outcome::RunFrame);
    h.ui.Frame();
    // The second frame has passed, so this one call runs "dump" as well and then finds no further
    // line.
    EXPECT_EQ(h.runner->Step(), Outcome::Pending);
    EXPECT_EQ(h.Lines().size(), 1u);
    lines->Close();
    EXPECT_EQ(h.runner->Step(), Outcome::EndOfInput);
}

TEST(ScriptRunnerTest, QueuedStepsComeBeforeTheFirstLine) {
    RunnerHarness h;
    h.runner = std::make_unique<ScriptRunner>(std::make_unique<TextLineSource>("dump"), h.out, true);
    h.runner->Attach(h.commands, h.ui.scene);
    // The queued frame passes before "dump" is read, so its answer shows 1/60 s instead of 0.
    h.runner->Queue(CommandResult().ThenFrames(1));
    EXPECT_EQ(h.Drive(), Outcome::EndOfInput);
    EXPECT_NEAR(h.Lines().at(0)["time"].get<double>(), 1.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace Engine
