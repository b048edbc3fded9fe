/*
 * Pins down the order of the stages inside one frame, and that a removed frame hook stays silent.
 * A component, two frame hooks and two probes write entries ending in "@frame" into the fixture's
 * journal. Frame 1 arms the work that frame 2 carries out, so the order test keeps only the
 * entries of frame 2 and compares them as one sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/Routine.h"
#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::FramePhase;
using Engine::Routine;

/// In frame 1 it arms a routine, a delayed call and a new component; in frame 2 it destroys the victim.
class Driver : public Engine::Component {
public:
    Journal* journal = nullptr;
    std::function<void(int frame)> onUpdate;

    void Awake() override { RegisterOperation("Call", &Driver::Call); }
    void Update(float) override { onUpdate(static_cast<int>(GetSceneObject()->GetScene()->Clock().FrameCount())); }
    void Call() { Note("call"); }
    // Started in the Update of frame 1, it resumes in frame 2 after the updates, then once more
    // after that frame's render hook, so both notes carry "@2".
    Routine Waits() {
        co_await Engine::NextFrame();
        Note("routine");
        co_await Engine::EndOfFrame();
        Note("endOfFrame");
    }
    void Note(const std::string& what) {
        journal->push_back(what + "@" + std::to_string(GetSceneObject()->GetScene()->Clock().FrameCount()));
    }
};

class FrameOrderTest : public SceneTest {};

TEST_F(FrameOrderTest, EveryStageOfAFrameRunsInItsPlace) {
    auto* victim = scene.CreateObject("victim");
    AddProbe(victim, "victim");
    auto* host = scene.CreateObject("host");
    auto* driver = host->AddComponent<Driver>();
    // Set before the first frame, because Note dereferences it.
    driver->journal = &journal;
    driver->onUpdate = [&](int frame) {
        if (frame == 1) {
            AddProbe(host, "late");
            driver->Invoke("Call", 0);
            driver->StartRoutine(driver->Waits());
        }
        // Destruction is put off to the end of the frame: OnDisable and OnDestroy come after even
        // the endOfFrame note.
        if (frame == 2) scene.Destroy(victim);
    };
    double timeSeenByInput = -1;
    scene.AddFrameHook(FramePhase::Input, [&] {
        timeSeenByInput = scene.Clock().Time();
        driver->Note("input");
    });
    scene.AddFrameHook(FramePhase::Render, [&] { driver->Note("render"); });
    Step(2);

    Journal second;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(second),
                 [](const std::string& e) { return e.ends_with("@2"); });
    EXPECT_EQ(second, (Journal{"input@2", "late:Start@2", "victim:Update@2", "late:Update@2", "routine@2", "call@2",
                               "render@2", "endOfFrame@2", "victim:OnDisable@2", "victim:OnDestroy@2"}));
    // The clock advances before the input hooks run, so in frame 2 the hook reads 2/60 s, not 1/60
    // s.
    EXPECT_DOUBLE_EQ(timeSeenByInput, 2 * kStep);
}

TEST_F(FrameOrderTest, RemovedHookNoLongerRuns) {
    int calls = 0;
    int id = scene.AddFrameHook(FramePhase::Render, [&] { ++calls; });
    Step();
    scene.RemoveFrameHook(id);
    Step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace EngineTests
