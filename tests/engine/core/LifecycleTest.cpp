/*
 * Checks when a component's lifecycle calls happen, by comparing the journal that probes write
 * with the exact sequence expected. Each entry ends in the frame counter, which is 0 before the
 * first Step and keeps its value between frames, so "@3" can mean during frame 3 or after it and
 * before frame 4. The tests change activation, enabling and destruction from outside a frame or
 * from inside a probe's own hooks, then step on to see which calls follow and which stay away.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::FramePhase;
using Engine::SceneObject;

class LifecycleTest : public SceneTest {};

TEST_F(LifecycleTest, RunsEveryStageInOrderFromCreationToDestruction) {
    auto* o = scene.CreateObject("o");
    auto* p = AddProbe(o, "p");
    // Destroys its own object from within Update. The calls to OnDisable and OnDestroy still
    // belong to frame 2, and the two further frames of Step(4) add nothing.
    p->onUpdate = [&](Probe& self) {
        if (Frame() == 2) scene.Destroy(self.GetSceneObject());
    };
    Step(4);
    EXPECT_EQ(journal, (Journal{"p:Awake@0", "p:OnEnable@0", "p:Start@1", "p:Update@1", "p:Update@2",
                                "p:OnDisable@2", "p:OnDestroy@2"}));
}

TEST_F(LifecycleTest, UpdateReceivesTheFramesScaledStep) {
    auto* p = AddProbe(scene.CreateObject("o"), "p");
    // At scale 0.5 the step is 1/120 s. At scale 0 Update still runs and is handed 0; were it
    // skipped, lastDt would keep the value of the round before.
    for (double scale : {1.0, 0.5, 0.0}) {
        scene.Clock().SetTimeScale(scale);
        Step();
        EXPECT_FLOAT_EQ(p->lastDt, static_cast<float>(kStep * scale)) << "time scale " << scale;
        EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), p->lastDt);
    }
}

TEST_F(LifecycleTest, ObjectActivatedAndDeactivatedInOneFrameEnablesThenDisablesWithoutStarting) {
    auto* t = CreateInactive("t");
    AddProbe(t, "p");
    auto* driver = scene.CreateObject("driver")->AddComponent<Probe>();
    driver->onUpdate = [&](Probe&) {
        // Awake and both enable calls happen inside SetActive itself, so the journal has all three
        // in frame 2. Start would have come in frame 3, but by then the object is inactive again;
        // the second activation, in frame 4, leads to Start in frame 5 without another Awake.
        if (Frame() == 2) {
            t->SetActive(true);
            t->SetActive(false);
        }
        if (Frame() == 4) t->SetActive(true);
    };
    Step(5);
    EXPECT_EQ(journal, (Journal{"p:Awake@2", "p:OnEnable@2", "p:OnDisable@2", "p:OnEnable@4", "p:Start@5",
                                "p:Update@5"}));
}

// A component that could not start (inactive object, disabled) starts, once it can, in creation order among
// the others: woken by the Start of a component created after it, next frame; by one created before it, in
// that same pass.
TEST_F(LifecycleTest, ComponentsThatWaitedToStartStartInCreationOrder) {
    auto* sleeper = CreateInactive("sleeper");
    AddProbe(sleeper, "old");
    auto* disabled = AddProbe(scene.CreateObject("off"), "disabled");
    disabled->SetEnabled(false);
    Step(3);  // both wait past their first frames
    auto* late = CreateInactive("late");
    auto* waker = AddProbe(scene.CreateObject("waker"), "waker");
    // The object "late" is older than the one carrying waker, but its probe is added after
    // waker's. The order that counts is that of the components: old, disabled, waker, late, young.
    AddProbe(late, "late");
    AddProbe(scene.CreateObject("young"), "young")->onStart = [&](Probe&) { sleeper->SetActive(true); };
    waker->onStart = [&](Probe&) {
        disabled->SetEnabled(true);
        late->SetActive(true);
    };
    // Drops the entries of the first three frames and of the set-up, so that what follows covers
    // frames 4 and 5.
    Take();
    Step(2);
    Journal starts;
    for (const std::string& entry : journal)
        if (entry.find(":Start@") != std::string::npos) starts.push_back(entry);
    // In frame 5 "old" comes before "disabled", although "disabled" was enabled first in frame 4:
    // creation order decides, not the order of waking.
    EXPECT_EQ(starts,
              (Journal{"waker:Start@4", "late:Start@4", "young:Start@4", "old:Start@5", "disabled:Start@5"}));
}

// Wherever in a frame a component is added, it awakes at once and starts in the next frame.
enum class AddedAt { BetweenFrames, InputHook, StartOfAnother, UpdateOfAnother, RenderHook };

class ComponentAddedAtRunTime : public LifecycleTest, public ::testing::WithParamInterface<AddedAt> {};

TEST_P(ComponentAddedAtRunTime, StartsInTheNextFrame) {
    auto* host = scene.CreateObject("host");
    // The hooks call this in every frame; the test on frame 1 limits it to a single addition.
    auto add = [&] {
        if (Frame() == 1 && host->GetComponent<Probe>() == nullptr) AddProbe(host, "n");
    };
    // This probe has no journal, so its own calls leave no entries and only those of "n" are
    // compared.
    auto* other = scene.CreateObject("other")->AddComponent<Probe>();
    switch (GetParam()) {
        case AddedAt::BetweenFrames: break;
        case AddedAt::InputHook: scene.AddFrameHook(FramePhase::Input, add); break;
        // A component created during the start pass waits for the next frame, unlike one that
        // already existed and is merely woken in that pass.
        case AddedAt::StartOfAnother: other->onStart = [&](Probe&) { add(); }; break;
        case AddedAt::UpdateOfAnother: other->onUpdate = [&](Probe&) { add(); }; break;
        case AddedAt::RenderHook: scene.AddFrameHook(FramePhase::Render, add); break;
    }
    Step();
    // The counter still reads 1 here, so the condition inside add holds.
    if (GetParam() == AddedAt::BetweenFrames) add();
    Step(2);
    EXPECT_EQ(journal, (Journal{"n:Awake@1", "n:OnEnable@1", "n:Start@2", "n:Update@2", "n:Update@3"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, ComponentAddedAtRunTime,
                         ::testing::Values(AddedAt::BetweenFrames, AddedAt::InputHook, AddedAt::StartOfAnother,
                                           AddedAt::UpdateOfAnother, AddedAt::RenderHook));

TEST_F(LifecycleTest, DisabledComponentAwakesWithItsObjectButStartsOnceWhenFirstEnabled) {
    auto* o = CreateInactive("o");
    auto* p = AddProbe(o, "p");
    p->SetEnabled(false);
    // Activating the object awakes the disabled component but does not enable it: "p:Awake@0"
    // stands alone until SetEnabled(true) after frame 2.
    o->SetActive(true);
    Step(2);
    p->SetEnabled(true);
    Step();
    p->SetEnabled(false);
    Step();
    p->SetEnabled(true);
    Step();
    // Switching the object off and on gives the component OnDisable and OnEnable at once, both
    // "@5", with no second Start.
    o->SetActive(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"p:Awake@0", "p:OnEnable@2", "p:Start@3", "p:Update@3", "p:OnDisable@3",
                                "p:OnEnable@4", "p:Update@5", "p:OnDisable@5", "p:OnEnable@5", "p:Update@6"}));
}

TEST_F(LifecycleTest, InactiveTemplatesNeverAwake) {
    auto* holder = CreateInactive("templates");
    auto* shape = scene.CreateObject("shape", holder);
    AddProbe(shape, "shape");
    AddProbe(scene.CreateObject("cell", shape), "cell");
    Step(3);
    // The message after << is evaluated only if the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(LifecycleTest, ApplicationPauseResumeAndQuitReachEveryAwakenedComponent) {
    auto* live = scene.CreateObject("live");
    AddProbe(live, "enabled");
    AddProbe(live, "disabled")->SetEnabled(false);
    auto* hidden = scene.CreateObject("hidden");
    AddProbe(scene.CreateObject("child", hidden), "underHidden");
    AddProbe(hidden, "hidden");
    // Deactivated only after both probes have awakened. Had the object been inactive from the
    // start, they would not have awakened and would not belong to this test.
    hidden->SetActive(false);
    Step();
    Take();

    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    scene.SendApplicationQuit();
    // Counts entries rather than comparing the sequence, so the order in which components are told
    // is left open, but a repeated call fails.
    for (std::string tag : {"enabled", "disabled", "hidden", "underHidden"})
        for (std::string what : {"Pause", "Resume", "Quit"})
            EXPECT_EQ(std::count(journal.begin(), journal.end(), tag + ":" + what + "@1"), 1) << tag << " " << what;
}

}  // namespace
}  // namespace EngineTests
