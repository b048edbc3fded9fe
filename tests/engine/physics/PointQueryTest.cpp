/*
 * Checks point and ray queries on 2D boxes against positions worked out by hand. Each test builds
 * a Scene, attaches box colliders to its objects and compares the answers of the static Physics2D
 * queries, or of the collider itself, with the expected ones. Those static queries take no scene
 * argument and look only at the active scene, which is the one constructed last unless SetActive
 * says otherwise. A test therefore has to create its Scene before it asks anything.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace Engine {
namespace {

struct Case {
    Vector2 point;
    bool inside;
};

// Asks the collider directly and then through the scene-wide query, so a difference between the
// two paths shows up. The second check compares with this box alone, so a case marked as outside
// also passes if another collider is returned.
void ExpectQueries(BoxCollider2D* box, const std::vector<Case>& cases, const char* what) {
    for (const Case& c : cases) {
        EXPECT_EQ(box->ContainsWorldPoint(c.point), c.inside) << what << " " << c.point.x << "," << c.point.y;
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside) << what << " " << c.point.x << "," << c.point.y;
    }
}

TEST(PointQueryTest, BoxUnderARotatedAndScaledParent) {
    Scene scene;
    // Parent at (3, 1), turned 90° and scaled 2; the box sits at (1, 0) in it, offset (0, 0.25), size 1:
    // local x ∈ [0.5, 1.5], y ∈ [-0.25, 0.75] in the parent → world x = 3 − 2y ∈ [1.5, 3.5], y = 1 + 2x ∈ [2, 4].
    SceneObject* parent = scene.CreateObject("Board");
    parent->GetTransform()->SetLocalPosition({3, 1, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    SceneObject* cell = scene.CreateObject("Cell", parent);
    cell->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* box = cell->AddComponent<BoxCollider2D>();
    box->SetOffset({0, 0.25f});
    // World (1.5, 2) maps back to parent (0.5, 0.75). Less the cell position (1, 0) and the offset
    // (0, 0.25) that is (-0.5, 0.5), exactly a corner of a box of size 1.
    ExpectQueries(box,
                  {{{2.5f, 3}, true},
                   {{1.5f, 2}, true},  // corner: edges belong to the box
                   {{3.5f, 4}, true},
                   {{1.45f, 3}, false},
                   {{3.55f, 3}, false},
                   {{2.5f, 1.95f}, false},
                   {{2.5f, 4.05f}, false},
                   {{4, 1.5f}, false}},  // where the box would be without the rotation
                  "rotated parent");
}

TEST(PointQueryTest, NonUniformParentScaleAppliesAfterTheChildRotation) {
    Scene scene;
    // Child box 1 × 2 turned 90° → 2 wide, 1 high in the parent; the parent stretches x by 3 → x ∈ [-3, 3],
    // y ∈ [-0.5, 0.5]. Applying the scale before the rotation would give x ∈ [-1, 1], y ∈ [-1.5, 1.5].
    SceneObject* parent = scene.CreateObject("Stretch");
    parent->GetTransform()->SetLocalScale({3, 1, 1});
    SceneObject* child = scene.CreateObject("Turned", parent);
    child->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->SetSize({1, 2});
    // Two cases tell the orders apart: (2.9, 0.4) would be outside and (0, 1.4) inside if the
    // scale came before the rotation.
    ExpectQueries(box,
                  {{{2.9f, 0.4f}, true},
                   {{-2.9f, -0.4f}, true},
                   {{3.1f, 0}, false},
                   {{0, 0.6f}, false},
                   {{0, 1.4f}, false}},
                  "stretched parent");
}

TEST(PointQueryTest, FirstCreatedLiveColliderWins) {
    Scene scene;
    // The objects stay at the origin, so all the boxes overlap there and only creation order can
    // decide between them.
    auto make = [&](const char* name) {
        SceneObject* o = scene.CreateObject(name);
        return o->AddComponent<BoxCollider2D>();
    };
    BoxCollider2D* first = make("First");
    BoxCollider2D* second = make("Second");
    // The clone gets a later Serial of its own instead of sharing its source's, so it ranks last.
    SceneObject* copy = scene.Instantiate(*first->GetSceneObject());
    BoxCollider2D* third = copy->GetComponent<BoxCollider2D>();
    EXPECT_LT(first->Serial(), second->Serial());
    EXPECT_LT(second->Serial(), third->Serial());

    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), first);
    first->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), second);
    // Here the object is switched off, not the component; either one takes the collider out of the
    // query.
    second->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), third);
    // Being destroyed counts as absent at once, before the end of the frame removes it.
    scene.Destroy(copy);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    scene.FlushDestroyed();
    // Enabling again restores the old rank, since the Serial goes with creation and not with
    // enabling.
    first->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), first);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
}

TEST(PointQueryTest, OnlyTheActiveSceneIsQueriedAndInactiveParentsHideTheirColliders) {
    Scene other;
    other.CreateObject("Elsewhere")->AddComponent<BoxCollider2D>();
    Scene scene;  // the most recent scene is the active one
    SceneObject* parent = scene.CreateObject("Panel");
    auto* box = scene.CreateObject("Cell", parent)->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    // Only the parent is switched off; the cell's own flag is untouched, yet its collider must
    // vanish from the query.
    parent->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Scene::SetActive(&other);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    Scene::SetActive(&scene);
}

TEST(PointQueryTest, BoxScaledToNothingContainsNoPoint) {
    Scene scene;
    SceneObject* o = scene.CreateObject("Shrunk");
    o->GetTransform()->SetLocalScale({0, 0, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    // A scale of 0 cannot be inverted to bring the point into box space, so even the box's own
    // position has to count as outside.
    EXPECT_FALSE(box->ContainsWorldPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST(PointQueryTest, RayFindsTheNearestBoxAlongItsLength) {
    Scene scene;
    auto place = [&](const char* name, float x) {
        SceneObject* o = scene.CreateObject(name);
        o->GetTransform()->SetLocalPosition({x, 0, 0});
        return o->AddComponent<BoxCollider2D>();
    };
    // The farther box is created first, so a ray that went by creation order, as the point query
    // does, would return the wrong one.
    BoxCollider2D* far = place("Far", 6);
    BoxCollider2D* near = place("Near", 3);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10), near);
    // The ray ends at x = 2, short of the near box, whose left edge is at 2.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 2), nullptr);
    // The direction need not have length 1. Coming from x = 10, the far box (5.5 to 6.5) is met
    // first.
    EXPECT_EQ(Physics2D::Raycast({10, 0}, {-2, 0}, 10), far);
    EXPECT_EQ(Physics2D::Raycast({0, 0.6f}, {1, 0}, 10), nullptr);
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {0, 0}), near);  // no direction: the point query
}

}  // namespace
}  // namespace Engine
