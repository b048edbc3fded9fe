/*
 * Checks when destroyed objects and components disappear and what teardown may do meanwhile. A
 * driver probe issues the requests from inside an update, so they arrive in the middle of a frame;
 * removal happens at that frame's end. Refs are used to look at things afterwards, because they
 * read as absent where a plain pointer would dangle. The journal gives each lifecycle call with
 * its frame, which shows that it came once and on time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Ref.h"
#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::FramePhase;
using Engine::Ref;
using Engine::SceneObject;

class DestroyTest : public SceneTest {
protected:
    Probe* driver = scene.CreateObject("driver")->AddComponent<Probe>();

    /// Runs `action` in the driver's update of the next frame.
    void DuringNextUpdate(std::function<void()> action) {
        uint64_t at = Frame() + 1;
        // The handler stays installed and runs on every update, so the frame check is what limits
        // the action to one frame. A second request would replace the first, as there is only one
        // handler.
        driver->onUpdate = [this, at, action](Probe&) {
            if (Frame() == at) action();
        };
    }
    size_t Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

TEST_F(DestroyTest, ObjectGoesAtTheEndOfTheFrameAndEveryRefToItOrBelowReadsAbsent) {
    auto* o = scene.CreateObject("o");
    auto* child = scene.CreateObject("child", o);
    auto* grandchild = scene.CreateObject("grandchild", child);
    Ref<SceneObject> refs[] = {o, child, grandchild};
    Ref<Probe> probe = AddProbe(grandchild, "g");
    Ref<Engine::Transform> transform = child->GetTransform();
    Step();
    Take();

    bool aliveAtRender = false;
    // Rendering comes after the update that asked for the destruction, so the object and what lies
    // below it must still be usable here.
    scene.AddFrameHook(FramePhase::Render, [&] { aliveAtRender = refs[0] && refs[2] && probe; });
    DuringNextUpdate([&] { scene.Destroy(o); });
    Step();

    EXPECT_TRUE(aliveAtRender);
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_TRUE(refs[1] == nullptr);
    // The one root left is the driver.
    EXPECT_EQ(scene.RootCount(), 1u);
    EXPECT_EQ(journal.back(), "g:OnDestroy@2");
}

TEST_F(DestroyTest, DestroyedComponentIsSkippedAtOnceAndRemovedAtTheEndOfTheFrame) {
    auto* o = scene.CreateObject("o");
    Ref<Probe> first = AddProbe(o, "first");
    Ref<Probe> second = AddProbe(o, "second");
    Step();
    Take();

    DuringNextUpdate([&] {
        scene.Destroy(first.Get());
        EXPECT_EQ(o->GetComponent<Probe>(), second.Get());
        EXPECT_EQ(o->GetComponents<Probe>().size(), 1u);
        // Lookups already skip the destroyed probe, but it is still stored: the transform and two
        // probes make 3, and the count drops to 2 once the frame has ended.
        EXPECT_EQ(o->ComponentCount(), 3u);
    });
    // Covers frame 2, where the request is made, and frame 3, where only the surviving probe may
    // update.
    Step(2);

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(o->ComponentCount(), 2u);
    EXPECT_EQ(o->GetComponent<Probe>(), second.Get());
    EXPECT_EQ(Count("first:OnDisable@2"), 1u);
    EXPECT_EQ(Count("first:OnDestroy@2"), 1u);
    EXPECT_EQ(Count("second:Update@3"), 1u);
    EXPECT_EQ(Count("first:Update@3"), 0u);
}

TEST_F(DestroyTest, RepeatedAndNestedRequestsTearEachComponentDownOnce) {
    auto* parent = scene.CreateObject("parent");
    auto* child = scene.CreateObject("child", parent);
    Probe* p = AddProbe(parent, "parent");
    Probe* c = AddProbe(child, "child");
    DuringNextUpdate([&] {
        // The requests overlap on purpose: the child's probe is covered by its own request, by its
        // object's and by the parent's, yet it must be torn down once.
        scene.Destroy(c);
        scene.Destroy(child);
        scene.Destroy(parent);
        scene.Destroy(parent);
        scene.Destroy(p);
    });
    Step(2);
    EXPECT_EQ(Count("parent:OnDestroy@1"), 1u);
    EXPECT_EQ(Count("child:OnDestroy@1"), 1u);
    EXPECT_EQ(scene.RootCount(), 1u);
}

TEST_F(DestroyTest, TransformGoesOnlyWithItsObject) {
    auto* o = scene.CreateObject("o", nullptr, true);
    Ref<Engine::Transform> t = o->GetTransform();
    // An object cannot be without its transform, so this request has no effect.
    scene.Destroy(t.Get());
    Step();
    EXPECT_TRUE(t);
    EXPECT_EQ(o->GetTransform(), t.Get());
    EXPECT_NE(o->GetRectTransform(), nullptr);
}

TEST_F(DestroyTest, DestructionAskedForDuringTeardownHappensInTheSameFrame) {
    auto* o = scene.CreateObject("o");
    auto* other = scene.CreateObject("other");
    auto* third = scene.CreateObject("third");
    Ref<SceneObject> otherRef = other;
    Ref<Probe> thirdProbe = AddProbe(third, "third");
    AddProbe(o, "o")->onDestroy = [&](Probe&) {
        // Asked for while the frame's removals are already under way. The single Step below shows
        // that such requests are handled before the frame ends and not left for the next one.
        scene.Destroy(other);
        scene.Destroy(thirdProbe.Get());
    };
    DuringNextUpdate([&] { scene.Destroy(o); });
    Step();
    EXPECT_FALSE(otherRef);
    EXPECT_FALSE(thirdProbe);
    EXPECT_EQ(Count("third:OnDestroy@1"), 1u);
}

TEST_F(DestroyTest, WhatIsAddedToAnObjectInItsTeardownNeverLivesAndWhatIsMovedThereStays) {
    auto* o = scene.CreateObject("o");
    auto* child = scene.CreateObject("child", o);  // torn down before o's own components
    auto* bystander = scene.CreateObject("bystander");
    Ref<SceneObject> bystanderRef = bystander;
    AddProbe(o, "o")->onDestroy = [&](Probe& self) {
        for (int i = 0; i < 8; ++i) AddProbe(self.GetSceneObject(), "late");
        // The child has already been torn down when this handler runs, so the new object hangs
        // below something that is on its way out.
        AddProbe(scene.CreateObject("orphan", child), "orphan");
        // Unlike the new objects, the bystander was alive before and nobody asked for its
        // destruction. It must survive the removal of its new parent and end up at the top level.
        bystander->SetParent(child);
    };
    DuringNextUpdate([&] { scene.Destroy(o); });
    Step(3);
    EXPECT_EQ(Count("o:OnDestroy@1"), 1u);
    // Not even an Awake may appear for these tags, whatever the frame.
    for (const std::string& e : journal) {
        EXPECT_FALSE(e.starts_with("late:")) << e;
        EXPECT_FALSE(e.starts_with("orphan:")) << e;
    }
    // Must stop the test on failure, since the next line follows the plain pointer.
    ASSERT_TRUE(bystanderRef);
    EXPECT_EQ(bystander->Parent(), nullptr);
}

TEST_F(DestroyTest, SceneTeardownDestroysEveryComponentOnceEvenIfOneCreatesObjects) {
    // Declared outside the block because the probes still write to it while the scene is being
    // destroyed.
    Journal log;
    {
        auto owner = std::make_unique<Engine::Scene>();
        Engine::Scene* s = owner.get();
        for (std::string name : {"first", "second", "third"}) {
            s->CreateObject(name)->AddComponent<Probe>(&log, name);
        }
        // The middle object's handler adds a fourth one during the scene's own teardown. That one
        // has to be destroyed too, or its OnDestroy would be missing below.
        s->RootAt(1)->GetComponent<Probe>()->onDestroy = [s, &log](Probe&) {
            s->CreateObject("late")->AddComponent<Probe>(&log, "late");
        };
        // Runs one frame first, which is why the teardown entries carry @1; clearing the log then
        // leaves only those.
        s->RunFrame(kStep);
        log.clear();
    }
    for (std::string tag : {"first", "second", "third", "late"})
        EXPECT_EQ(std::count(log.begin(), log.end(), tag + ":OnDestroy@1"), 1) << tag;
}

}  // namespace
}  // namespace EngineTests
