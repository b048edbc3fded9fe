/*
 * Checks how a layout rectangle gets its size and place from its anchors, pivot, anchored position
 * and size delta, and how these values answer to offsets, resizing, reparenting and ancestors. The
 * fixture sets up one parent of known size, and Child hangs a fresh rectangle under it with given
 * anchors and pivot. Most expected numbers follow from two sums: size is the parent's size times
 * the anchor span plus the size delta, and local position is the anchor point plus the anchored
 * position.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// A 400 × 200 parent centred on its pivot: its rectangle runs from (-200, -100) to (200, 100).
class RectTransformTest : public SceneTest {
protected:
    // The third argument asks for an object with a RectTransform. The scene belongs to the base
    // class, so it exists before these initialisers run, and parentObject must stay ahead of
    // parent, which reads it.
    SceneObject* parentObject = scene.CreateObject("parent", nullptr, true);
    RectTransform* parent = parentObject->GetRectTransform();

    void SetUp() override { parent->SetSizeDelta({400, 200}); }

    RectTransform* Child(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
        RectTransform* r = scene.CreateObject("child", parentObject, true)->GetRectTransform();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetPivot(pivot);
        return r;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    }
    /// The rectangle's corners in the parent's space.
    Vector2 MinInParent(RectTransform* r) { return r->LocalPosition().XY() + r->GetRect().Min(); }
    Vector2 MaxInParent(RectTransform* r) { return r->LocalPosition().XY() + r->GetRect().Max(); }
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // Measured from the rectangle's own pivot, so its min is minus the pivot times the size: a
    // pivot of (0.5, 1) and a size of 360 × 60 give (-180, -60).
    Rect rect;
    // The local position is measured from the parent's pivot, the two offsets from the points at
    // anchorMin and anchorMax.
    Vector2 localPosition, offsetMin, offsetMax;
};

// Take the partial anchors. The width is 400 × 0.5 + 10 = 210 and the height 200 × 0.5 + 10 = 110.
// The pivot (0, 1) picks the left and upper end of the anchor span, which is (-100, 0) in the
// parent; adding (2, 3) gives (-98, 3). The offsets are (2, 3 - 10) = (2, -7) and (2 + 10, 3) =
// (12, 3).
const LayoutCase kLayouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
     {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
    {"bottom left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 30}, {0, 0, 20, 30}, {-195, -95}, {5, 5}, {25, 35}},
    {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40},
     {-40, -40, 40, 40}, {190, 90}, {-50, -50}, {-10, -10}},
    {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
     {-190, -80, 380, 160}, {0, 0}, {10, 20}, {-10, -20}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -15}, {-40, 60},
     {-180, -60, 360, 60}, {0, 85}, {20, -75}, {-20, -15}},
    {"partial anchors, corner pivot", {0.25f, 0}, {0.75f, 0.5f}, {0, 1}, {2, 3}, {10, 10},
     {0, -110, 210, 110}, {-98, 3}, {2, -7}, {12, 3}},
};

TEST_F(RectTransformTest, LayoutFollowsAnchorsPivotAnchoredPositionAndSizeDelta) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        RectTransform* r = Child(c.anchorMin, c.anchorMax, c.pivot);
        r->SetAnchoredPosition(c.anchored);
        r->SetSizeDelta(c.sizeDelta);
        Rect got = r->GetRect();
        ExpectNear(got.Min(), c.rect.Min(), "rect min");
        ExpectNear(got.Max(), c.rect.Max(), "rect max");
        ExpectNear(r->LocalPosition().XY(), c.localPosition, "local position");
        ExpectNear(r->OffsetMin(), c.offsetMin, "offset min");
        ExpectNear(r->OffsetMax(), c.offsetMax, "offset max");

        // The same rectangle built from its offsets.
        RectTransform* fromOffsets = Child(c.anchorMin, c.anchorMax, c.pivot);
        // Setting one offset must leave the other corner alone, or the second call would spoil the
        // first. For the centred case the size delta comes back as (60, 45) - (-40, -5) = (100,
        // 50), and the anchored position as (-40, -5) plus half of that, (10, 20).
        fromOffsets->SetOffsetMin(c.offsetMin);
        fromOffsets->SetOffsetMax(c.offsetMax);
        ExpectNear(fromOffsets->AnchoredPosition(), c.anchored, "anchored from offsets");
        ExpectNear(fromOffsets->SizeDelta(), c.sizeDelta, "size delta from offsets");

        // Setting the local position is setting the anchored position relative to the anchors.
        fromOffsets->SetLocalPosition({c.localPosition.x + 1, c.localPosition.y, 0});
        ExpectNear(fromOffsets->AnchoredPosition(), c.anchored + Vector2(1, 0), "anchored from local position");
    }
}

TEST_F(RectTransformTest, StretchedRectangleKeepsItsOffsetsFromTheParentsEdgesWhenTheParentResizes) {
    RectTransform* r = Child({0, 0}, {1, 1}, {0.5f, 0.5f});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    // The parent's corners plus the offsets: (-200 + 10, -100 + 20) and (200 - 30, 100 - 40).
    // After the resize the corners lie at (±300, ±150), and the same offsets give (-290, -130) and
    // (270, 110).
    ExpectNear(MinInParent(r), {-190, -80}, "min");
    ExpectNear(MaxInParent(r), {170, 60}, "max");

    parent->SetSizeDelta({600, 300});
    ExpectNear(MinInParent(r), {-290, -130}, "min after resize");
    ExpectNear(MaxInParent(r), {270, 110}, "max after resize");
    ExpectNear(r->OffsetMin(), {10, 20}, "offset min kept");
    ExpectNear(r->OffsetMax(), {-30, -40}, "offset max kept");
}

TEST_F(RectTransformTest, PointAnchoredRectangleKeepsItsAnchoredPositionAndSizeWhenTheParentResizes) {
    RectTransform* r = Child({1, 1}, {1, 1}, {1, 1});
    r->SetAnchoredPosition3D({-10, -10, 2});
    r->SetSizeDelta({40, 40});
    parent->SetSizeDelta({600, 300});
    ExpectNear(r->AnchoredPosition(), {-10, -10}, "anchored");
    // The parent's top right corner is now (300, 150), and (-10, -10) from there is (290, 140).
    // The z of the 3D setter passes straight into the local position.
    EXPECT_EQ(r->LocalPosition(), Vector3(290, 140, 2));
    EXPECT_EQ(r->GetRect(), (Rect{-40, -40, 40, 40}));
}

TEST_F(RectTransformTest, SetSizeGivesThatSizeWhateverTheAnchors) {
    for (auto [min, max] : {std::pair{Vector2{0, 0}, Vector2{1, 1}}, {Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}},
                            {Vector2{0, 0.5f}, Vector2{1, 0.5f}}}) {
        RectTransform* r = Child(min, max, {0.5f, 0.5f});
        // SetSize has to make up for the share that comes from the anchors: stretched both ways
        // the size delta becomes (100 - 400, 50 - 200) = (-300, -150), with point anchors it is
        // (100, 50), and in the third case (-300, 50).
        r->SetSize({100, 50});
        EXPECT_FLOAT_EQ(r->GetRect().width, 100);
        EXPECT_FLOAT_EQ(r->GetRect().height, 50);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowAScaledAndTurnedAncestor) {
    // A plain transform above the layout: moved to (100, 50), turned a quarter, doubled.
    SceneObject* holder = scene.CreateObject("holder");
    holder->GetTransform()->SetLocalPosition({100, 50, 0});
    holder->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    holder->GetTransform()->SetLocalScale({2, 2, 1});
    // With false the parent keeps its local values, so the holder's move, turn and scale act on it
    // in full.
    parentObject->SetParent(holder, false);

    RectTransform* r = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetAnchoredPosition({10, 20});
    r->SetSizeDelta({100, 50});
    // In the parent the rectangle spans (-40, -5)–(60, 45); a quarter turn maps (x, y) to (-y, x).
    const Vector2 expected[4] = {{110, -30}, {10, -30}, {10, 170}, {110, 170}};
    auto corners = r->GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(corners[i].XY(), expected[i], "corner");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldCornersOrTheAnchoredValues) {
    RectTransform* other = scene.CreateObject("other", nullptr, true)->GetRectTransform();
    // With the default centre pivot at (50, 50) this rectangle covers (0, 0) to (100, 100).
    other->SetSizeDelta({100, 100});
    other->SetAnchoredPosition({50, 50});
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world position stays" : "local values stay");
        // Each round needs a new child, since the previous one now hangs under the other parent.
        RectTransform* r = Child({1, 1}, {1, 1}, {1, 1});
        r->SetAnchoredPosition({-10, -10});
        r->SetSizeDelta({40, 40});
        auto before = r->GetWorldCorners();
        r->SetParent(other, keepWorld);
        auto after = r->GetWorldCorners();
        if (keepWorld) {
            // Top right of the parent was (200, 100); the new parent's top right is (100, 100).
            ExpectNear(r->AnchoredPosition(), {90, -10}, "anchored");
            for (int i = 0; i < 4; ++i) ExpectNear(after[i].XY(), before[i].XY(), "corner");
        } else {
            // The pivot is the top right corner, so keeping (-10, -10) puts that corner, index 2,
            // at (100 - 10, 100 - 10).
            ExpectNear(r->AnchoredPosition(), {-10, -10}, "anchored");
            ExpectNear(after[2].XY(), {90, 90}, "top right corner");
        }
    }
}

TEST_F(RectTransformTest, WithoutALayoutParentTheAnchorsReferToAPoint) {
    RectTransform* top = parent;
    // Full stretch would add the parent's size, but with no layout parent there is none to add:
    // the rectangle stays at its size delta of 400 × 200, and the local position equals the
    // anchored position.
    top->SetAnchors({0, 0}, {1, 1});
    top->SetAnchoredPosition({7, 8});
    EXPECT_EQ(top->LocalPosition(), Vector3(7, 8, 0));
    EXPECT_EQ(top->GetRect(), (Rect{-200, -100, 400, 200}));
}

}  // namespace
}  // namespace EngineTests
