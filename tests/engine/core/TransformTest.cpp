/*
 * Checks the arithmetic of transforms and the upkeep of the object tree. Make builds an object
 * from a local pose, and the tests compare what it reports in world space with figures worked out
 * by hand, or with its values before a move to another parent. Scale is applied first, then
 * rotation, then the parent's translation, and reparenting either solves for new local values or
 * keeps the old ones. The last tests cover refused moves and the order of siblings.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::Affine2D;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

// Fields left out of the braces take their defaults, so {{}, 100} is a pose at the origin, turned
// by 100 degrees, at scale one.
struct Pose {
    Vector3 position;
    float angle = 0;
    Vector3 scale = Vector3::One();
};

class TransformTest : public SceneTest {
protected:
    // Sets local values after the object has its parent, so the pose is relative to that parent.
    Transform* Make(const std::string& name, const Pose& pose, SceneObject* parent = nullptr) {
        Transform* t = scene.CreateObject(name, parent)->GetTransform();
        t->SetLocalPosition(pose.position);
        t->SetLocalEulerAngles({0, 0, pose.angle});
        t->SetLocalScale(pose.scale);
        return t;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
    }
    // Compares the whole local-to-world mapping, the four linear entries and the translation, and
    // so needs no split into angle and scale.
    static void ExpectSameMatrix(const Affine2D& m, const Affine2D& n) {
        for (auto [x, y] : {std::pair{m.a, n.a}, {m.b, n.b}, {m.c, n.c}, {m.d, n.d}, {m.tx, n.tx}, {m.ty, n.ty},
                            {m.tz, n.tz}})
            EXPECT_NEAR(x, y, 1e-4);
    }
    // Joins the children's names in sibling order, so "DABC" means that D is at index 0.
    static std::string Order(const SceneObject* parent) {
        std::string s;
        for (size_t i = 0; i < parent->ChildCount(); ++i) s += parent->Child(i)->Name();
        return s;
    }
};

TEST_F(TransformTest, WorldPositionComposesTheParentsTranslationRotationAndScale) {
    struct Case {
        Pose parent;
        Vector3 local;
        Vector3 world;
    };
    // Fourth row: the local (1, 1) is scaled to (2, 3), turned by 180 degrees to (-2, -3) and
    // moved by (1, 1) to (-1, -2). Turning before scaling would go unnoticed at 180 degrees, but z
    // is simply added, as the first row shows with 1 + 3 = 4.
    const Case cases[] = {
        {{{10, 5, 1}, 0, {1, 1, 1}}, {1, 2, 3}, {11, 7, 4}},
        {{{0, 0, 0}, 90, {1, 1, 1}}, {1, 0, 0}, {0, 1, 0}},
        {{{0, 0, 0}, -90, {1, 1, 1}}, {0, 2, 0}, {2, 0, 0}},
        {{{1, 1, 0}, 180, {2, 3, 1}}, {1, 1, 0}, {-1, -2, 0}},
        {{{0, 0, 0}, 0, {0.5f, 2, 1}}, {4, 4, 0}, {2, 8, 0}},
    };
    for (const Case& c : cases) {
        Transform* parent = Make("parent", c.parent);
        Transform* child = Make("child", {c.local}, parent->GetSceneObject());
        ExpectNear(child->Position(), c.world, "Position");
        ExpectNear(parent->TransformPoint(c.local), c.world, "TransformPoint");
        ExpectNear(parent->InverseTransformPoint(c.world), c.local, "InverseTransformPoint");
        // The world position has to be taken back through the parent to a local one; the extra 1
        // in z makes sure that the call really changes something.
        child->SetPosition(c.world + Vector3(0, 0, 1));
        ExpectNear(child->Position(), c.world + Vector3(0, 0, 1), "SetPosition");
    }
}

TEST_F(TransformTest, EulerAnglesReadBackBetweenZeroAnd360) {
    // Each pair is the angle given and the angle read back: -90 + 360 = 270, 450 - 360 = 90, and a
    // full turn of 360 reads as 0.
    const std::pair<float, float> cases[] = {{-90, 270}, {450, 90}, {360, 0}, {-720, 0}, {30, 30}, {-0.5f, 359.5f}};
    Transform* parent = Make("parent", {{}, 100});
    for (auto [given, read] : cases) {
        Transform* t = Make("t", {{}, given}, parent->GetSceneObject());
        EXPECT_FLOAT_EQ(t->LocalEulerAngles().z, read) << given;
        // The parent adds its 100 degrees and the sum is wrapped again: given -90, the child reads
        // 270 locally and 370 - 360 = 10 in the world.
        EXPECT_NEAR(t->EulerAngles().z, Engine::NormalizeDegrees(read + 100), 1e-3) << given;
        // Sets the world angle, so the parent's 100 degrees have to be taken off the local one for
        // the world reading to come back as given.
        t->SetEulerAngles({0, 0, given});
        EXPECT_NEAR(t->EulerAngles().z, read, 1e-3) << given;
    }
}

TEST_F(TransformTest, LossyScaleIsTheProductOfTheScalesAbove) {
    Transform* top = Make("top", {{}, 0, {2, 3, 1}});
    Transform* mid = Make("mid", {{}, 45, {0.5f, 2, 1}}, top->GetSceneObject());
    Transform* leaf = Make("leaf", {{}, 0, {1, 1, 4}}, mid->GetSceneObject());
    // Multiplied axis by axis: 2 × 0.5 × 1 = 1, 3 × 2 × 1 = 6 and 1 × 1 × 4 = 4. The 45 degrees of
    // the middle object do not enter into it.
    EXPECT_EQ(leaf->LossyScale(), Vector3(1, 6, 4));
}

TEST_F(TransformTest, ReparentingWithWorldPositionStaysKeepsPositionRotationAndScale) {
    struct Case {
        const char* name;
        Pose from, to, child;
        bool readable;  // a mirrored parent with a turned child has no exact angle-and-scale reading
    };
    // In the second row the child's world angle is 45 + 15 = 60, so under the parent at -120 its
    // local angle must become 180. The parents in the first two rows scale x and y alike, so a
    // turned child is not sheared and can be described exactly by an angle and a scale.
    const Case cases[] = {
        {"top level into a moved, turned, scaled parent", {}, {{4, -2, 1}, 30, {2, 2, 1}}, {{1, 1, 0}, 10}, true},
        {"between turned parents", {{1, 2, 0}, 45, {0.5f, 0.5f, 1}}, {{-3, 0, 0}, -120, {3, 3, 1}},
         {{2, 0, 5}, 15, {1, 2, 1}}, true},
        {"into a mirrored parent", {}, {{1, 0, 0}, 0, {-1, 1, 1}}, {{2, 3, 0}, 0, {1, 1, 1}}, true},
        {"mirrored and turned", {}, {{1, 0, 0}, 0, {-1, 1, 1}}, {{2, 3, 0}, 30, {1, 1, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* from = Make("from", c.from);
        Transform* to = Make("to", c.to);
        Transform* child = Make("child", c.child, from->GetSceneObject());
        // Everything is recorded before the move, since SetParent rewrites the local values from
        // which it is computed.
        Affine2D world = child->LocalToWorld();
        Vector3 position = child->Position(), scale = child->LossyScale();
        float angle = child->EulerAngles().z;

        child->SetParent(to, true);
        EXPECT_EQ(child->Parent(), to);
        ExpectSameMatrix(child->LocalToWorld(), world);
        ExpectNear(child->Position(), position, "position");
        // For the mirrored and turned case the matrix and position must still agree; only the
        // separate readings of scale and angle are left out.
        if (!c.readable) continue;
        ExpectNear(child->LossyScale(), scale, "scale");
        EXPECT_NEAR(child->EulerAngles().z, angle, 1e-3);
    }
}

TEST_F(TransformTest, ReparentingWithoutWorldPositionStaysKeepsTheLocalValues) {
    Transform* to = Make("to", {{4, -2, 1}, 30, {2, 2, 1}});
    Transform* child = Make("child", {{1, 1, 0}, 10, {1, 3, 1}});
    child->SetParent(to, false);
    EXPECT_EQ(child->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(child->LocalEulerAngles().z, 10);
    EXPECT_EQ(child->LocalScale(), Vector3(1, 3, 1));
    // Back at top level with the local values kept, the world position is the local (1, 1, 0)
    // again, with no trace of the parent left behind.
    child->GetSceneObject()->SetParent(nullptr, false);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->Position(), Vector3(1, 1, 0));
}

TEST_F(TransformTest, RefusedReparentingChangesNothing) {
    Transform* a = Make("a", {{1, 2, 0}, 20, {2, 2, 1}});
    Transform* b = Make("b", {{5, 0, 0}, 40, {3, 1, 1}}, a->GetSceneObject());
    // Either move would close a loop in the tree, so it must be refused in both modes. The same
    // two objects serve both rounds, because nothing about them may have changed.
    for (bool keepWorld : {true, false}) {
        a->SetParent(b, keepWorld);  // under its own child
        a->SetParent(a, keepWorld);  // under itself
        EXPECT_EQ(a->Parent(), nullptr);
        EXPECT_EQ(b->Parent(), a);
        EXPECT_EQ(a->LocalPosition(), Vector3(1, 2, 0));
        EXPECT_FLOAT_EQ(a->LocalEulerAngles().z, 20);
        EXPECT_EQ(a->LocalScale(), Vector3(2, 2, 1));
    }
}

TEST_F(TransformTest, SiblingOrderFollowsSetSiblingIndexAndSetAsLastSibling) {
    SceneObject* parent = scene.CreateObject("p");
    for (const char* n : {"A", "B", "C", "D"}) scene.CreateObject(n, parent);
    SceneObject* d = parent->Child(3);
    d->SetSiblingIndex(0);
    EXPECT_EQ(Order(parent), "DABC");
    EXPECT_EQ(d->SiblingIndex(), 0u);
    d->SetAsLastSibling();
    EXPECT_EQ(Order(parent), "ABCD");
    // An index past the end is limited to the last place, so A goes behind D.
    parent->Child(0)->SetSiblingIndex(99);
    EXPECT_EQ(Order(parent), "BCDA");
    parent->Child(2)->SetAsFirstSibling();
    EXPECT_EQ(Order(parent), "DBCA");
    // The index counts places after the child has been taken out: DBCA without B is DCA, and B at
    // index 2 gives DCBA.
    parent->Child(1)->GetTransform()->SetSiblingIndex(2);
    EXPECT_EQ(Order(parent), "DCBA");
    parent->Child(0)->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(Order(parent), "CBAD");
    EXPECT_EQ(parent->GetTransform()->GetChild(3)->SiblingIndex(), 3u);

    // Moving into another parent appends it last.
    SceneObject* other = scene.CreateObject("o");
    scene.CreateObject("X", other);
    parent->Child(0)->SetParent(other);
    EXPECT_EQ(Order(other), "XC");
    // The top-level objects are numbered in order of creation here: "p" is 0 and "o" is 1, while X
    // and C have a parent and are not counted.
    EXPECT_EQ(scene.RootAt(1), other);
}

}  // namespace
}  // namespace EngineTests
