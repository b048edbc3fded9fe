/*
 * Checks delayed and repeating calls that components request by operation name, and messages that
 * run a named operation at once. A Caller maps three names to methods that note the frame they ran
 * in, so a test arms calls, steps the scene and compares the noted frames with exact lists.
 * Optional hooks let a test cancel or arm calls from inside a running call or during teardown.
 * Frames last 1/60 s of unscaled time, so a delay of 0.1 means six frames at normal speed.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::SceneObject;

/// Named operations that record the frame they ran in; the record outlives the component.
class Caller : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Caller)
    struct Record {
        std::vector<uint64_t> fire, tick, pause;
    };
    std::shared_ptr<Record> record = std::make_shared<Record>();
    // Empty unless a test sets them; each is checked before it is called.
    std::function<void(Caller&)> onFire, onTick, onDestroy;

    // Calls are found by these strings, so an operation that is not registered here cannot be
    // invoked or sent.
    Caller() {
        RegisterOperation("Fire", &Caller::Fire);
        RegisterOperation("Tick", &Caller::Tick);
        RegisterOperation("Pause", &Caller::Pause);
    }
    uint64_t Now() const { return GetSceneObject()->GetScene()->Clock().FrameCount(); }
    void Fire() {
        // Recorded before the hook runs, so a hook that looks at the size of the record already
        // counts the current call.
        record->fire.push_back(Now());
        if (onFire) onFire(*this);
    }
    void Tick() {
        record->tick.push_back(Now());
        if (onTick) onTick(*this);
    }
    void Pause() { record->pause.push_back(Now()); }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

/// Knows no named operations.
class Mute : public Engine::Component {};

class SchedulerTest : public SceneTest {
protected:
    Caller* MakeCaller(const std::string& name = "caller") {
        return scene.CreateObject(name)->AddComponent<Caller>();
    }
    /// Runs `action` during the update of the next frame.
    void DuringNextUpdate(std::function<void()> action) {
        auto* driver = scene.CreateObject("driver")->AddComponent<Probe>();
        Step();  // the driver starts
        // Fixing the frame number keeps the action from running again on later updates, since the
        // driver stays in the scene.
        uint64_t at = Frame() + 1;
        driver->onUpdate = [this, at, action](Probe&) {
            if (Frame() == at) action();
        };
    }
};

struct DelayCase {
    double delay;
    double timeScale;
    // Frames from the call to the run, at least 1 even for a zero, negative or NaN delay.
    uint64_t framesAfterCall;
};

TEST_F(SchedulerTest, InvokeRunsInTheFirstFrameAtWhichTheDelayHasPassed) {
    // A frame advances the clock by timeScale/60 s, and the count is rounded up: 0.11 s takes 6.6
    // frames, so 7; 0.1 s at half speed takes 12, and at double speed 3.
    const DelayCase cases[] = {{0, 1, 1},     {1.0 / 60, 1, 1}, {0.05, 1, 3}, {0.1, 1, 6},
                               {0.11, 1, 7},  {0.5, 1, 30},     {1, 1, 60},   {-1, 1, 1},
                               {0.1, 0.5, 12}, {0.1, 2, 3},     {std::numeric_limits<double>::quiet_NaN(), 1, 1}};
    for (bool duringUpdate : {false, true}) {
        for (const DelayCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "delay " << c.delay << " scale " << c.timeScale
                                            << (duringUpdate ? " during update" : " between frames"));
            // The clock is shared by all the cases, so each one sets its own scale before anything
            // is timed.
            scene.Clock().SetTimeScale(c.timeScale);
            Caller* caller = MakeCaller();
            Step(3);  // later calls start at odd times: the result must not depend on it
            uint64_t called;
            if (duringUpdate) {
                DuringNextUpdate([&] { caller->Invoke("Fire", c.delay); });
                called = Frame() + 1;
            } else {
                caller->Invoke("Fire", c.delay);
                called = Frame();
            }
            // In the update variant the call has not been made yet at this point, so there is
            // nothing to check until the next step.
            EXPECT_TRUE(duringUpdate || caller->IsInvoking("Fire"));
            // Five frames beyond the expected one, so a call that ran twice would spoil the
            // single-entry comparison.
            Step(static_cast<int>(c.framesAfterCall) + 5);
            EXPECT_EQ(caller->record->fire, std::vector<uint64_t>{called + c.framesAfterCall});
            EXPECT_FALSE(caller->IsInvoking("Fire"));
        }
    }
}

struct RepeatCase {
    double delay, interval;
    std::vector<uint64_t> framesAfterCall;
};

TEST_F(SchedulerTest, InvokeRepeatingKeepsItsCadenceUntilCancelled) {
    // The second case shows what the cadence is measured from. A delay of 0 first runs in frame 1,
    // yet the next runs come at 6, 12 and 18, counted from when the call was due; counted from
    // when it ran, they would come at 7, 13 and 19.
    const RepeatCase cases[] = {{0.1, 0.05, {6, 9, 12, 15}}, {0, 0.1, {1, 6, 12, 18}}, {1.0 / 60, 1.0 / 60, {1, 2, 3, 4}}};
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " then every " << c.interval);
        Caller* caller = MakeCaller();
        Step(2);
        uint64_t called = Frame();
        caller->InvokeRepeating("Tick", c.delay, c.interval);
        caller->onTick = [](Caller& self) {
            // Cancels a repeating call from inside its own fourth run. The 40 frames stepped below
            // leave room for a fifth, which would make the lists differ.
            if (self.record->tick.size() == 4) self.CancelInvoke("Tick");
        };
        Step(40);
        std::vector<uint64_t> expected;
        for (uint64_t f : c.framesAfterCall) expected.push_back(called + f);
        EXPECT_EQ(caller->record->tick, expected);
        EXPECT_FALSE(caller->IsInvoking("Tick"));
    }
}

TEST_F(SchedulerTest, CancelInvokeByNameLeavesTheOthersAndWithoutANameCancelsAll) {
    Caller* caller = MakeCaller();
    caller->Invoke("Fire", 0.1);
    caller->InvokeRepeating("Tick", 0, 0.1);
    caller->Invoke("Pause", 0.1);
    Caller* other = MakeCaller("other");
    other->Invoke("Fire", 0.1);

    caller->CancelInvoke("Fire");
    EXPECT_FALSE(caller->IsInvoking("Fire"));
    EXPECT_TRUE(caller->IsInvoking("Tick"));
    EXPECT_TRUE(caller->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("Fire"));
    Step(3);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    Step(10);
    EXPECT_TRUE(caller->record->fire.empty());
    EXPECT_TRUE(caller->record->pause.empty());
    // The first tick ran in frame 1 and the next was due in frame 6, but everything was cancelled
    // after frame 3.
    EXPECT_EQ(caller->record->tick, std::vector<uint64_t>{1});
    // Neither cancel on the first caller touches the call with the same name on another component.
    EXPECT_EQ(other->record->fire, std::vector<uint64_t>{6});
}

TEST_F(SchedulerTest, DelayedCallsRunOnWhileTheComponentIsDisabledOrItsObjectInactive) {
    Caller* disabled = MakeCaller("disabled");
    Caller* hidden = MakeCaller("hidden");
    SceneObject* parent = scene.CreateObject("parent");
    Caller* underHidden = scene.CreateObject("underHidden", parent)->AddComponent<Caller>();
    for (Caller* c : {disabled, hidden, underHidden}) {
        c->Invoke("Fire", 0.05);
        c->InvokeRepeating("Tick", 0, 0.05);
    }
    // All three are switched off before the first frame, so every run recorded below happened
    // while its component was disabled or inactive. Routines differ: deactivating their object
    // ends them.
    disabled->SetEnabled(false);
    hidden->GetSceneObject()->SetActive(false);
    parent->SetActive(false);
    Step(7);
    for (Caller* c : {disabled, hidden, underHidden}) {
        EXPECT_EQ(c->record->fire, std::vector<uint64_t>{3}) << c->Name();
        // Due at 0, 0.05 and 0.1 s, so in frames 1, 3 and 6; the next would be in frame 9, beyond
        // the 7 stepped.
        EXPECT_EQ(c->record->tick, (std::vector<uint64_t>{1, 3, 6})) << c->Name();
        EXPECT_TRUE(c->IsInvoking("Tick"));
    }
}

TEST_F(SchedulerTest, DelayedCallsEndWithTheirComponent) {
    Caller* byComponent = MakeCaller("byComponent");
    Caller* byObject = MakeCaller("byObject");
    // Copies of the shared records, readable after the components are gone.
    auto records = {byComponent->record, byObject->record};
    for (Caller* c : {byComponent, byObject}) {
        c->Invoke("Fire", 0.1);
        c->InvokeRepeating("Tick", 0.05, 0.05);
    }
    // Nothing is due before frame 3, so both records must still be empty when the components are
    // destroyed.
    Step();
    scene.Destroy(byComponent);
    scene.Destroy(byObject->GetSceneObject());
    Step();
    // The calls must have been removed from the scheduler by now, not merely skipped when they
    // come due.
    EXPECT_EQ(scene.GetScheduler().PendingInvokeCount(), 0u);
    Step(20);
    for (auto& r : records) {
        EXPECT_TRUE(r->fire.empty());
        EXPECT_TRUE(r->tick.empty());
    }
}

TEST_F(SchedulerTest, CallsArmedDuringTeardownOnComponentsThatAreGoingAreRefused) {
    SceneObject* o = scene.CreateObject("o");
    Caller* first = o->AddComponent<Caller>();  // torn down before the second
    Caller* second = o->AddComponent<Caller>();
    Engine::Ref<Caller> firstRef = first;
    auto records = {first->record, second->record};
    second->onDestroy = [firstRef](Caller& self) {
        // Held as a Ref because the first component may already be gone when the second is torn
        // down. Whether or not the link still resolves, no call may be left pending.
        if (firstRef) firstRef->Invoke("Fire", 0);
        self.InvokeRepeating("Tick", 0, 0);
    };
    scene.Destroy(o);
    Step();
    EXPECT_EQ(scene.GetScheduler().PendingInvokeCount(), 0u);
    Step(3);
    for (auto& r : records) {
        EXPECT_TRUE(r->fire.empty());
        EXPECT_TRUE(r->tick.empty());
    }
}

TEST_F(SchedulerTest, CallArmedByADelayedCallIsFirstCheckedNextFrame) {
    Caller* caller = MakeCaller();
    caller->onFire = [](Caller& self) {
        // The hook sees the current call already recorded, so it arms two more and stops. A zero
        // delay still waits for the next frame; otherwise all three would run in frame 1.
        if (self.record->fire.size() < 3) self.Invoke("Fire", 0);
    };
    caller->Invoke("Fire", 0);
    Step(5);
    EXPECT_EQ(caller->record->fire, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(SchedulerTest, DueCallsRunEarliestDueFirst) {
    Caller* caller = MakeCaller();
    std::vector<std::string> order;
    caller->onFire = [&](Caller&) { order.push_back("fire"); };
    caller->onTick = [&](Caller&) { order.push_back("tick"); };
    // Armed first but due later, so running calls in the order they were armed would give the
    // wrong result.
    caller->Invoke("Fire", 0.05);
    caller->Invoke("Tick", 0.02);
    // One frame now covers 6/60 = 0.1 s, past both 0.02 and 0.05.
    scene.Clock().SetTimeScale(6);  // both are due in the first frame
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "fire"}));
}

TEST_F(SchedulerTest, UnknownOperationIsAHarmlessNoOp) {
    Caller* caller = MakeCaller();
    caller->Invoke("Nothing", 0);
    Step(2);
    EXPECT_FALSE(caller->IsInvoking());
    // The return value tells whether the component has the operation, and a known one runs at
    // once: the Fire below is recorded in frame 2 without another step.
    EXPECT_FALSE(caller->RunOperation("Nothing"));
    EXPECT_TRUE(caller->RunOperation("Fire"));
    EXPECT_EQ(caller->record->fire, std::vector<uint64_t>{2});
}

TEST_F(SchedulerTest, SendMessageRunsTheOperationOnEveryComponentOfTheObjectThatHasIt) {
    SceneObject* o = scene.CreateObject("o");
    Caller* first = o->AddComponent<Caller>();
    o->AddComponent<Mute>();
    Caller* disabled = o->AddComponent<Caller>();
    disabled->SetEnabled(false);
    Caller* elsewhere = MakeCaller("elsewhere");
    Step();
    // Returns how many components ran the operation. The disabled Caller counts, the Mute between
    // them does not, and no step is needed because the message is delivered immediately.
    EXPECT_EQ(o->SendMessage("Pause"), 2u);
    EXPECT_EQ(o->SendMessage("Nothing"), 0u);
    EXPECT_EQ(first->record->pause, std::vector<uint64_t>{1});
    EXPECT_EQ(disabled->record->pause, std::vector<uint64_t>{1});
    EXPECT_TRUE(elsewhere->record->pause.empty());
}

}  // namespace
}  // namespace EngineTests
