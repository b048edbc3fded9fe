/*
 * Checks when coroutine routines run, wait, resume and end, and how they follow the life of the
 * component that owns them. A Runner starts routines that append a label and the current frame
 * number to the fixture's journal, and the tests step the scene and compare that journal with an
 * exact sequence. A shared counter of live coroutine bodies shows whether a stopped routine was
 * really destroyed and not just left suspended. Frames last 1/60 s, and the fixture steps once
 * first, so a routine started at the top of a test marks frame 1.
 */
#include "engine/time/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/time/Scheduler.h"
#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::EndOfFrame;
using Engine::NextFrame;
using Engine::Routine;
using Engine::SceneObject;
using Engine::Seconds;

/// Owns routines that write "what@frame" into a journal; `frames` counts the coroutine frames alive.
class Runner : public Engine::Component {
public:
    // Mark writes through this pointer without checking it, so it must be set before a routine of
    // this runner starts.
    Journal* journal = nullptr;
    // Shared so that a test can keep its own copy and read the count after the runner has been
    // destroyed.
    std::shared_ptr<int> frames = std::make_shared<int>(0);

    void Mark(const std::string& what) {
        journal->push_back(what + "@" + std::to_string(GetSceneObject()->GetScene()->Clock().FrameCount()));
    }
    /// Counts itself among the live coroutine frames while it is in scope.
    struct Alive {
        std::shared_ptr<int> count;
        explicit Alive(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
        ~Alive() { --*count; }
    };

    // The label is taken by value because a coroutine keeps its parameters across waits; a
    // reference to the caller's temporary would dangle after the first one. The loop has no exit,
    // so the count drops again only when the suspended coroutine is destroyed.
    Routine Ticking(std::string what) {
        Alive alive(frames);
        for (;;) {
            Mark(what);
            co_await NextFrame();
        }
    }
    Routine Child() {
        Mark("c1");
        co_await Seconds(0.05);
        Mark("c2");
        co_await Grandchild();
        co_await NextFrame();
        Mark("c3");
    }
    Routine Grandchild() {
        Mark("g");  // ends without waiting
        // Without this statement the function would not be a coroutine at all, as nothing else in
        // its body makes it one.
        co_return;
    }
    Routine Parent() {
        Alive alive(frames);
        Mark("p1");
        // Parent stays suspended through all of Child's waits and goes on in the frame where Child
        // ends, so p2 carries the same frame number as c3.
        co_await Child();
        Mark("p2");
        co_await NextFrame();
        Mark("p3");
    }
    // Has to be started under the name self, or the stop finds nothing. A running body cannot be
    // cut off in the middle, so b is still marked and the routine ends at the wait that follows.
    Routine StopsItself() {
        Mark("a");
        StopRoutine("self");
        Mark("b");
        co_await NextFrame();
        Mark("never");
    }
};

class RoutineTest : public SceneTest {
protected:
    SceneObject* host = scene.CreateObject("host");
    Runner* runner = host->AddComponent<Runner>();

    void SetUp() override {
        runner->journal = &journal;
        Step();
    }
    /// Runs `action` during the update of the next frame.
    void DuringNextUpdate(std::function<void()> action) {
        auto* driver = scene.CreateObject("driver")->AddComponent<Probe>();
        // Gives the new driver a frame to start in before the target frame is worked out.
        Step();
        // The driver stays in the scene and keeps updating, so the action is tied to one frame
        // number and does not repeat. It runs when the caller steps next, so whatever it captures
        // by reference must live until then.
        uint64_t at = Frame() + 1;
        driver->onUpdate = [this, at, action](Probe&) {
            if (Frame() == at) action();
        };
    }
};

TEST_F(RoutineTest, StartingRunsTheRoutineAtOnceUpToItsFirstWait) {
    uint64_t id = runner->StartRoutine("loop", runner->Ticking("t"));
    // An id of 0 means that nothing is left running, either because the start was refused or
    // because the routine has already ended.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(journal, (Journal{"t@1"}));
    EXPECT_TRUE(runner->IsRoutineRunning("loop"));
    EXPECT_TRUE(scene.GetScheduler().IsRoutineRunningById(id));
}

struct WaitCase {
    const char* name;
    std::function<Routine(Runner&)> routine;
    // The frames between the call and the mark. They differ for EndOfFrame alone: called during an
    // update, the end of that same frame is still to come (0), while between frames the next end
    // belongs to the following frame (1).
    uint64_t afterUpdateCall, afterCallBetweenFrames;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    const WaitCase cases[] = {
        {"Seconds(0)", [](Runner& r) -> Routine { co_await Seconds(0); r.Mark("x"); }, 1, 1},
        {"Seconds(-1)", [](Runner& r) -> Routine { co_await Seconds(-1); r.Mark("x"); }, 1, 1},
        {"Seconds(NaN)",
         [](Runner& r) -> Routine {
             co_await Seconds(std::numeric_limits<double>::quiet_NaN());
             r.Mark("x");
         },
         1, 1},
        {"Seconds(1/60)", [](Runner& r) -> Routine { co_await Seconds(1.0 / 60); r.Mark("x"); }, 1, 1},
        {"Seconds(0.1)", [](Runner& r) -> Routine { co_await Seconds(0.1); r.Mark("x"); }, 6, 6},
        {"Seconds(1)", [](Runner& r) -> Routine { co_await Seconds(1); r.Mark("x"); }, 60, 60},
        {"NextFrame", [](Runner& r) -> Routine { co_await NextFrame(); r.Mark("x"); }, 1, 1},
        {"EndOfFrame", [](Runner& r) -> Routine { co_await EndOfFrame(); r.Mark("x"); }, 0, 1},
    };
    for (bool duringUpdate : {true, false}) {
        for (const WaitCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (duringUpdate ? " during update" : " between frames"));
            journal.clear();
            uint64_t called, after;
            if (duringUpdate) {
                DuringNextUpdate([&] { runner->StartRoutine(c.routine(*runner)); });
                // The helper has already taken its step, so this is the frame in which the action
                // will run.
                called = Frame() + 1;
                after = c.afterUpdateCall;
            } else {
                runner->StartRoutine(c.routine(*runner));
                called = Frame();
                after = c.afterCallBetweenFrames;
            }
            // The three extra frames would reveal a routine that resumes late or marks more than
            // once.
            Step(static_cast<int>(after) + 3);
            EXPECT_EQ(journal, Journal{"x@" + std::to_string(called + after)});
        }
    }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRendering) {
    scene.AddFrameHook(Engine::FramePhase::Render, [&] { runner->Mark("render"); });
    // The runner is passed as a parameter and not captured: parameters are kept in the coroutine,
    // while captures live in the lambda object, a temporary that is gone once this statement ends.
    runner->StartRoutine([](Runner& r) -> Routine {
        co_await EndOfFrame();
        r.Mark("end");
        // Awaited at the end of frame 2, this must wait for the end of frame 3 and not complete at
        // once.
        co_await EndOfFrame();
        r.Mark("end");
    }(*runner));
    Step(2);
    EXPECT_EQ(journal, (Journal{"render@2", "end@2", "render@3", "end@3"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEndFirst) {
    // The helper uses up frame 2 to start its driver, which is why the parent begins in frame 3.
    DuringNextUpdate([&] { runner->StartRoutine("parent", runner->Parent()); });
    Step(8);
    // Started in frame 3: the child waits 0.05 s (3 frames), then one frame.
    EXPECT_EQ(journal, (Journal{"p1@3", "c1@3", "c2@6", "g@6", "c3@7", "p2@7", "p3@8"}));
    EXPECT_FALSE(runner->IsRoutineRunning("parent"));
    EXPECT_EQ(*runner->frames, 0);
}

TEST_F(RoutineTest, StopRoutineByNameFromOutsideEndsOnlyThatRoutine) {
    Runner* other = scene.CreateObject("other")->AddComponent<Runner>();
    other->journal = &journal;
    runner->StartRoutine("loop", runner->Ticking("a"));
    runner->StartRoutine("keep", runner->Ticking("b"));
    // Uses the same name on another component to show that names are looked up per component.
    other->StartRoutine("loop", other->Ticking("c"));
    Step(2);
    runner->StopRoutine("loop");
    EXPECT_FALSE(runner->IsRoutineRunning("loop"));
    // Checked without a step in between: stopping destroys the suspended coroutine at once,
    // leaving just the one called keep.
    EXPECT_EQ(*runner->frames, 1);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"b@4", "c@4"}));
    EXPECT_TRUE(runner->IsRoutineRunning("keep"));
    EXPECT_TRUE(other->IsRoutineRunning("loop"));

    runner->StopAllRoutines();
    // Stops by the returned id instead of a name; the other runner's loop is the one that remains.
    other->StopRoutine(other->StartRoutine(other->Ticking("d")));
    EXPECT_EQ(*runner->frames, 0);
    EXPECT_EQ(*other->frames, 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    // The stop takes effect at the first wait, which is reached inside StartRoutine, so there is
    // no running routine to return an id for.
    EXPECT_EQ(runner->StartRoutine("self", runner->StopsItself()), 0u);
    Step(3);
    EXPECT_EQ(journal, (Journal{"a@1", "b@1"}));
    EXPECT_FALSE(runner->IsRoutineRunning("self"));
}

TEST_F(RoutineTest, RoutineThatNeverWaitsIsFinishedWhenStartReturns) {
    EXPECT_EQ(runner->StartRoutine("quick", [](Runner& r) -> Routine {
        r.Mark("done");
        co_return;
    }(*runner)),
              0u);
    EXPECT_EQ(journal, (Journal{"done@1"}));
    EXPECT_FALSE(runner->IsRoutineRunning("quick"));
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectOrAnAncestorIsDeactivatedButNotWhenTheComponentIsDisabled) {
    SceneObject* child = scene.CreateObject("child", host);
    Runner* below = child->AddComponent<Runner>();
    below->journal = &journal;
    runner->StartRoutine("own", runner->Ticking("own"));
    below->StartRoutine("below", below->Ticking("below"));

    runner->SetEnabled(false);
    Step();
    EXPECT_TRUE(runner->IsRoutineRunning("own"));

    host->SetActive(false);
    // No step is needed: deactivating the host ends its own routines and those on its child right
    // away, and reactivating it later does not bring them back.
    EXPECT_FALSE(runner->IsRoutineRunning("own"));
    EXPECT_FALSE(below->IsRoutineRunning("below"));
    EXPECT_EQ(*runner->frames + *below->frames, 0);
    host->SetActive(true);
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, RoutinesEndWhenTheirOwnerIsDestroyed) {
    Runner* onObject = scene.CreateObject("doomed")->AddComponent<Runner>();
    onObject->journal = &journal;
    // Copies of both counters, because the runners that hold them are destroyed before the counts
    // are read.
    auto objectFrames = onObject->frames, componentFrames = runner->frames;
    onObject->StartRoutine(onObject->Ticking("object"));
    runner->StartRoutine(runner->Ticking("component"));
    scene.Destroy(onObject->GetSceneObject());
    scene.Destroy(runner);
    Step();
    EXPECT_EQ(*objectFrames + *componentFrames, 0);
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->SetActive(false);
    // The routine object is created but its body does not begin, so there is no mark and the live
    // count stays 0.
    EXPECT_EQ(runner->StartRoutine("loop", runner->Ticking("t")), 0u);
    EXPECT_FALSE(runner->IsRoutineRunning("loop"));
    host->SetActive(true);
    Step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(*runner->frames, 0);
}

TEST_F(RoutineTest, RoutineMayStartAndStopOthers) {
    runner->StartRoutine("loop", runner->Ticking("t"));
    runner->StartRoutine([](Runner& r) -> Routine {
        co_await NextFrame();
        r.StopRoutine("loop");
        r.StartRoutine("second", r.Ticking("s"));
        co_await NextFrame();
        r.Mark("first ends");
    }(*runner));
    Step(2);
    // In frame 2 the loop resumes first and marks t before it is stopped, and the new routine
    // marks s as soon as it starts. In frame 3 the older routine goes first, although s began its
    // wait earlier: they resume in the order they were started.
    EXPECT_EQ(journal, (Journal{"t@1", "t@2", "s@2", "first ends@3", "s@3"}));
}

}  // namespace
}  // namespace EngineTests
