/*
 * Checks how switching objects on and off spreads through a small tree, and which enable and
 * disable calls reach the probes on it. An object counts as active only if it and all its
 * ancestors are switched on, so its own flag and its effective state can differ. Each test changes
 * the tree, then compares the activity map with the journal, which Take empties for the next
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::SceneObject;

// root ─ a ─ b
//      └ c (inactive itself) ─ d
class ActivationTest : public SceneTest {
protected:
    SceneObject* root = scene.CreateObject("root");
    SceneObject* a = scene.CreateObject("a", root);
    SceneObject* b = scene.CreateObject("b", a);
    SceneObject* c = scene.CreateObject("c", root);
    SceneObject* d = scene.CreateObject("d", c);

    void SetUp() override {
        // Switched off before the probes are added, so those on c and d have not been woken when a
        // test starts.
        c->SetActive(false);
        for (SceneObject* o : {root, a, b, c, d}) AddProbe(o, o->Name());
        Step();
        // Drops the start-up entries, so each test sees only what it causes itself, all of it in
        // frame 1.
        Take();
    }
    std::string ActiveMap() const {
        // One digit per object in the order root, a, b, c, d, so "11100" means that c and d are
        // off.
        std::string s;
        for (SceneObject* o : {root, a, b, c, d}) s += o->ActiveInHierarchy() ? '1' : '0';
        return s;
    }
    // Used where a test fixes which calls happen but not their order across objects.
    static Journal Sorted(Journal j) {
        std::sort(j.begin(), j.end());
        return j;
    }
};

TEST_F(ActivationTest, ActivityCascadesThroughTheSubtreeButAnInactiveChildStaysOff) {
    EXPECT_EQ(ActiveMap(), "11100");
    EXPECT_TRUE(d->ActiveSelf());

    root->SetActive(false);
    EXPECT_EQ(ActiveMap(), "00000");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(Sorted(Take()), Sorted({"root:OnDisable@1", "a:OnDisable@1", "b:OnDisable@1"}));

    root->SetActive(true);
    EXPECT_EQ(ActiveMap(), "11100");
    EXPECT_EQ(Sorted(Take()), Sorted({"root:OnEnable@1", "a:OnEnable@1", "b:OnEnable@1"}));

    c->SetActive(true);
    EXPECT_EQ(ActiveMap(), "11111");
    // This is the first activation for c and d, so Awake comes before OnEnable, and the parent is
    // finished before its child. No frame is needed in between.
    EXPECT_EQ(Take(), (Journal{"c:Awake@1", "c:OnEnable@1", "d:Awake@1", "d:OnEnable@1"}));
}

TEST_F(ActivationTest, DeactivatingAnAlreadyInactiveBranchChangesNothingBelow) {
    root->SetActive(false);
    Take();
    // Below the inactive root this changes only a's own flag. The journal gains nothing here, but
    // the flag keeps a and b off when root returns.
    a->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(ActiveMap(), "10000");
    EXPECT_EQ(Take(), (Journal{"root:OnEnable@1"}));
    a->SetActive(true);
    EXPECT_EQ(Sorted(Take()), Sorted({"a:OnEnable@1", "b:OnEnable@1"}));
}

TEST_F(ActivationTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    for (bool keepWorld : {true, false}) {
        b->SetParent(c, keepWorld);
        EXPECT_FALSE(b->ActiveInHierarchy());
        EXPECT_EQ(Take(), (Journal{"b:OnDisable@1"})) << "keepWorld " << keepWorld;
        b->SetParent(a, keepWorld);
        EXPECT_TRUE(b->ActiveInHierarchy());
        EXPECT_EQ(Take(), (Journal{"b:OnEnable@1"})) << "keepWorld " << keepWorld;
    }
}

TEST_F(ActivationTest, SearchesFindOnlyActiveObjects) {
    // d's probe sits on an active-self object below the inactive c.
    EXPECT_EQ(scene.FindActiveObject("d"), nullptr);
    EXPECT_EQ(scene.FindActiveObject("b"), b);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), root->GetComponent<Probe>());
    root->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);
    // Moving c to the top level takes it out from under the inactive root; its own flag is still
    // off until the next line.
    c->SetParent(nullptr);
    c->SetActive(true);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), c->GetComponent<Probe>());
    EXPECT_EQ(scene.FindActiveObject("d"), d);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    // The search starts at the object itself, and the extra argument lets it accept inactive ones.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), root->GetComponent<Probe>());
}

}  // namespace
}  // namespace EngineTests
