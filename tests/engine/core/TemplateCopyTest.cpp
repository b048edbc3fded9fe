/*
 * Checks that Instantiate turns a template subtree into an independent copy: objects, transforms,
 * active flags and component fields come along, and references are redirected. The fixture builds
 * one inactive template with three cells, whose components hold references to objects inside and
 * outside the subtree, and every test starts after one frame with an empty journal. Probes copied
 * from the template write into the same journal as before, so it shows when the copies awake and
 * start. Separate tests cover placement, layout rectangles and components that cannot be copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// A component with plain fields and a reference that leads up, from the cell to the root of the
// subtree.
class Cell : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Cell)
    int row = 0;
    std::string sprite;
    Ref<SceneObject> shape;
};

// Holds a sample of what copying must handle: plain values, containers, and references to objects
// and to components, some into the copied subtree and some out of it.
class Shape : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Shape)
    int value = 0;
    std::string label;
    std::vector<float> weights;
    Ref<SceneObject> self, firstCell, holder, outside;
    Ref<Cell> firstCellComponent;
    Ref<Probe> outsideProbe;
    // References inside a container have to be redirected just like single ones, for objects and
    // for components alike.
    std::vector<Ref<SceneObject>> cells;
    std::vector<Ref<Cell>> cellComponents;
};

/// Forgets to declare its own copy operation, so the inherited one would make a plain Shape.
class SpecialShape : public Shape {};

/// Declares no copy operation at all.
class Scratch : public Engine::Component {};

// templates (inactive) ─ shape ─ cell0
//                             ├ cell1 ─ mark
//                             └ cell2 (inactive itself)
// board, stage
class TemplateCopyTest : public SceneTest {
protected:
    // These initialisers run in this order, and shape needs templates as its parent. As templates
    // is inactive first, nothing added below it awakes.
    SceneObject* templates = CreateInactive("templates");
    SceneObject* shape = scene.CreateObject("shape", templates);
    SceneObject* board = scene.CreateObject("board");
    SceneObject* stage = scene.CreateObject("stage");
    Shape* shapeData = nullptr;
    Probe* boardProbe = nullptr;

    void SetUp() override {
        // Made without a journal, so this probe on an active object does not mix its entries with
        // those of the copies.
        boardProbe = board->AddComponent<Probe>();
        shapeData = shape->AddComponent<Shape>();
        AddProbe(shape, "shape");
        for (int i = 0; i < 3; ++i) {
            auto* cell = scene.CreateObject("cell" + std::to_string(i), shape);
            cell->GetTransform()->SetLocalPosition({float(i), 2, 3});
            auto* data = cell->AddComponent<Cell>();
            data->row = i;
            data->sprite = "tag" + std::to_string(i);
            data->shape = shape;
            AddProbe(cell, "cell" + std::to_string(i));
            shapeData->cells.emplace_back(cell);
            shapeData->cellComponents.emplace_back(data);
        }
        // One level deeper than the cells, so that a copy which stopped at the direct children
        // would be noticed.
        AddProbe(scene.CreateObject("mark", shape->Child(1)), "mark");
        // The only object below templates that is switched off itself; the others are inactive
        // merely because of their ancestor, and their own flags stay true.
        shape->Child(2)->SetActive(false);
        shape->Child(0)->GetTransform()->SetLocalEulerAngles({0, 0, 30});
        shape->Child(0)->GetTransform()->SetLocalScale({2, 2, 1});
        shapeData->value = 7;
        shapeData->label = "L";
        shapeData->weights = {0.5f, 1.5f};
        // The references self, firstCell and firstCellComponent point into the subtree and must be
        // redirected in a copy. The next three, holder, outside and outsideProbe, point out of it
        // and must stay as they are.
        shapeData->self = shape;
        shapeData->firstCell = shape->Child(0);
        shapeData->firstCellComponent = shape->Child(0)->GetComponent<Cell>();
        shapeData->holder = templates;
        shapeData->outside = board;
        shapeData->outsideProbe = boardProbe;
        // Brings the frame counter to 1, which is why entries made right after Instantiate read
        // "@1" and their Start would read "@2".
        Step();
        Take();
    }
};

TEST_F(TemplateCopyTest, CopiesTheSubtreeWithItsFieldValuesTransformsAndActiveFlags) {
    SceneObject* copy = scene.Instantiate(*shape, stage);
    ASSERT_NE(copy, shape);
    EXPECT_EQ(copy->Parent(), stage);
    EXPECT_EQ(copy->Name(), "shape");
    ASSERT_EQ(copy->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SceneObject* cell = copy->Child(i);
        EXPECT_NE(cell, shape->Child(i));
        EXPECT_EQ(cell->Name(), "cell" + std::to_string(i));
        ASSERT_NE(cell->GetComponent<Cell>(), nullptr);
        EXPECT_EQ(cell->GetComponent<Cell>()->row, int(i));
        EXPECT_EQ(cell->GetComponent<Cell>()->sprite, "tag" + std::to_string(i));
        EXPECT_EQ(cell->GetTransform()->LocalPosition(), Vector3(float(i), 2, 3));
        // Tests the object's own flag, so cell2 must come out inactive even though the copy hangs
        // under the active stage.
        EXPECT_EQ(cell->ActiveSelf(), i != 2);
    }
    EXPECT_FLOAT_EQ(copy->Child(0)->GetTransform()->LocalEulerAngles().z, 30);
    EXPECT_EQ(copy->Child(0)->GetTransform()->LocalScale(), Vector3(2, 2, 1));
    ASSERT_EQ(copy->Child(1)->ChildCount(), 1u);
    EXPECT_EQ(copy->Child(1)->Child(0)->Name(), "mark");

    auto* data = copy->GetComponent<Shape>();
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data, shapeData);
    EXPECT_EQ(data->value, 7);
    EXPECT_EQ(data->label, "L");
    EXPECT_EQ(data->weights, (std::vector<float>{0.5f, 1.5f}));

    // Copies are independent, and changes to the template reach later copies.
    data->value = 1;
    EXPECT_EQ(shapeData->value, 7);
    shape->Child(0)->GetComponent<Cell>()->sprite = "blue";
    EXPECT_EQ(copy->Child(0)->GetComponent<Cell>()->sprite, "tag0");
    // A second copy made after the change has "blue", while the first copy still has "tag0":
    // values are read from the template at the moment of copying.
    EXPECT_EQ(scene.Instantiate(*shape, stage)->Child(0)->GetComponent<Cell>()->sprite, "blue");
}

TEST_F(TemplateCopyTest, RefsIntoTheSubtreePointToTheCopiesAndOthersStay) {
    SceneObject* copy = scene.Instantiate(*shape, stage);
    auto* data = copy->GetComponent<Shape>();
    ASSERT_NE(data, nullptr);
    // The root refers to cells further down and the cells refer back to the root, so redirecting
    // has to work in both directions, whichever object is copied first.
    EXPECT_EQ(data->self.Get(), copy);
    EXPECT_EQ(data->firstCell.Get(), copy->Child(0));
    EXPECT_EQ(data->firstCellComponent.Get(), copy->Child(0)->GetComponent<Cell>());
    // The holder is the template's parent, outside the copied subtree, so the reference stays on
    // it and does not move to stage, the copy's new parent.
    EXPECT_EQ(data->holder.Get(), templates);
    EXPECT_EQ(data->outside.Get(), board);
    EXPECT_EQ(data->outsideProbe.Get(), boardProbe);
    ASSERT_EQ(data->cells.size(), 3u);
    ASSERT_EQ(data->cellComponents.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->cells[i].Get(), copy->Child(i)) << i;
        EXPECT_EQ(data->cellComponents[i].Get(), copy->Child(i)->GetComponent<Cell>()) << i;
        EXPECT_EQ(copy->Child(i)->GetComponent<Cell>()->shape.Get(), copy) << i;
    }
    // The template's own references are untouched.
    EXPECT_EQ(shapeData->self.Get(), shape);
    EXPECT_EQ(shapeData->cells[1].Get(), shape->Child(1));
}

TEST_F(TemplateCopyTest, CopyUnderAnActiveParentAwakesAtOnceAndStartsNextFrame) {
    EXPECT_TRUE(journal.empty());
    scene.Instantiate(*shape, stage);
    // Parents come before children, and each component gets Awake and OnEnable together before the
    // next one is reached. There is no entry for cell2, whose own inactive flag was copied.
    EXPECT_EQ(journal, (Journal{"shape:Awake@1", "shape:OnEnable@1", "cell0:Awake@1", "cell0:OnEnable@1",
                                "cell1:Awake@1", "cell1:OnEnable@1", "mark:Awake@1", "mark:OnEnable@1"}));
    Take();
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "shape:Start@2"), 1);
    // Its object is still inactive, so it has neither awakened nor started.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cell2:Start@2"), 0);
}

TEST_F(TemplateCopyTest, CopyOfAnInactiveTemplateAwakesOnlyWhenActivated) {
    // Here the root of the copy is templates, and its inactive flag is copied too. An active
    // parent is therefore not enough to awake anything below it.
    SceneObject* copy = scene.Instantiate(*templates, stage);
    EXPECT_FALSE(copy->ActiveSelf());
    Step();
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    // The copied root carries no probe, so the first entry comes from its child, the copy of
    // shape. It awakes inside SetActive, with the counter at 2 after the extra Step.
    EXPECT_EQ(journal.front(), "shape:Awake@2");
    EXPECT_TRUE(copy->Child(0)->ActiveInHierarchy());
}

TEST_F(TemplateCopyTest, CopyTakesTheLocalPlacementUnderItsParentOrTheWorldPlacementWhenAsked) {
    // In the world, shape's local (1, 1) is doubled to (2, 2), turned a quarter to (-2, 2) and
    // moved by 10 to (8, 2), with angle 90 and scale 2.
    templates->GetTransform()->SetLocalPosition({10, 0, 0});
    templates->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    templates->GetTransform()->SetLocalScale({2, 2, 1});
    stage->GetTransform()->SetLocalPosition({0, 5, 0});
    shape->GetTransform()->SetLocalPosition({1, 1, 0});
    struct Case {
        SceneObject* parent;
        bool worldPositionStays;
        Vector3 position;
        float angle;
        float scale;
    };
    // Under stage without the flag the local (1, 1) is kept and gives (1, 6), at angle 0 and scale
    // 1. With the flag the world placement (8, 2) is kept. At top level the world placement is
    // taken even without the flag: the copy does not land on its local (1, 1).
    for (const Case& c : {Case{stage, false, {1, 6, 0}, 0, 1}, Case{stage, true, {8, 2, 0}, 90, 2},
                          Case{nullptr, false, {8, 2, 0}, 90, 2}}) {
        Engine::Transform* t = scene.Instantiate(*shape, c.parent, c.worldPositionStays)->GetTransform();
        SCOPED_TRACE(testing::Message() << (c.parent ? "stage" : "top level") << " " << c.worldPositionStays);
        EXPECT_EQ(t->GetSceneObject()->Parent(), c.parent);
        EXPECT_NEAR(t->Position().x, c.position.x, 1e-4);
        EXPECT_NEAR(t->Position().y, c.position.y, 1e-4);
        EXPECT_NEAR(t->EulerAngles().z, c.angle, 1e-3);
        EXPECT_NEAR(t->LossyScale().x, c.scale, 1e-4);
    }
}

TEST_F(TemplateCopyTest, CopyOfALayoutRectangleKeepsItsLayout) {
    auto* canvas = scene.CreateObject("canvas", nullptr, true);
    // The template's parent has no layout rectangle while the copy's parent has one, so the
    // compared values must be the stored ones, not values worked out again from the parent.
    auto* panel = scene.CreateObject("panel", CreateInactive("uiTemplates"), true);
    auto* rt = panel->GetRectTransform();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({3, -4});
    rt->SetSizeDelta({-20, 80});
    auto* copy = scene.Instantiate(*panel, canvas)->GetRectTransform();
    // Tells whether the copy was created as a layout object at all, before its values are read.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(copy->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(copy->Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(copy->AnchoredPosition(), Vector2(3, -4));
    EXPECT_EQ(copy->SizeDelta(), Vector2(-20, 80));
}

TEST_F(TemplateCopyTest, ComponentsWithoutTheirOwnCopyOperationAreLeftOut) {
    shape->AddComponent<Scratch>();
    // The template now has two components that count as a Shape; the copy must have only the one
    // that declares its own copy operation.
    shape->AddComponent<SpecialShape>();
    SceneObject* copy = scene.Instantiate(*shape, stage);
    EXPECT_EQ(copy->GetComponent<Scratch>(), nullptr);
    // Only the plain Shape comes along; a sliced SpecialShape would pass for one.
    EXPECT_EQ(copy->GetComponents<Shape>().size(), 1u);
    EXPECT_EQ(copy->GetComponent<SpecialShape>(), nullptr);
}

}  // namespace
}  // namespace EngineTests
