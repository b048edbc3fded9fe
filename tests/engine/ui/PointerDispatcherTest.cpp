#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

using Testing::UiScene;
using Log = std::vector<std::string>;

// Receives every pointer event and writes "kind:object" to a shared log; can turn the dispatcher off on one kind.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    Log* log = nullptr;
    std::string disableDispatcherOn;
    std::vector<PointerEventData> events;

    void OnPointerDown(const PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Record("begin", e); }
    void OnDrag(const PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Record("end", e); }

private:
    void Record(const std::string& kind, const PointerEventData& e) {
        log->push_back(kind + ":" + Name());
        events.push_back(e);
        if (kind == disableDispatcherOn) PointerDispatcher::Current()->SetEnabled(false);
    }
};

// The canvas centre in automation coordinates; "Piece" is 200 × 200 around it.
constexpr Vector2 kCentre{540, 960};

struct Board {
    UiScene ui;
    Log log;
    SceneObject* piece;
    Recorder* recorder;
    Board() {
        piece = ui.AddImage("Piece", nullptr, {0, 0}, {200, 200});
        recorder = Listen(piece);
    }
    Recorder* Listen(SceneObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    void Run(const std::vector<std::pair<PointerAction, Vector2>>& steps) {
        for (auto& [action, offset] : steps) {
            ui.Pointer(action, kCentre + offset);
            ui.Frame();
        }
    }
};

constexpr PointerAction D = PointerAction::Down, M = PointerAction::Move, U = PointerAction::Up;

TEST(PointerDispatcherTest, SequencesOfPressMoveAndRelease) {
    struct Case {
        const char* what;
        std::vector<std::pair<PointerAction, Vector2>> steps;
        Log expected;
    };
    const Case cases[] = {
        {"tap", {{D, {0, 0}}, {U, {0, 0}}}, {"down:Piece", "up:Piece", "click:Piece"}},
        {"wobble under the threshold stays a tap",
         {{D, {0, 0}}, {M, {6, 0}}, {M, {6, 7}}, {U, {6, 7}}},
         {"down:Piece", "up:Piece", "click:Piece"}},
        {"drag past the threshold and back over the piece",
         {{D, {0, 0}}, {M, {5, 0}}, {M, {12, 0}}, {M, {40, 10}}, {U, {40, 10}}},
         {"down:Piece", "begin:Piece", "drag:Piece", "drag:Piece", "up:Piece", "end:Piece", "click:Piece"}},
        {"drag out and release outside",
         {{D, {0, 0}}, {M, {300, 0}}, {U, {300, 0}}},
         {"down:Piece", "begin:Piece", "drag:Piece", "up:Piece", "end:Piece"}},
        {"release outside without moving first", {{D, {0, 0}}, {U, {0, 400}}}, {"down:Piece", "up:Piece"}},
        {"press on nothing", {{D, {0, 500}}, {M, {0, 0}}, {U, {0, 0}}}, {}},
        {"moves without a press", {{M, {0, 0}}, {M, {50, 0}}, {U, {50, 0}}}, {}},
        {"a second press releases the first without a click",
         {{D, {0, 0}}, {D, {10, 0}}, {U, {10, 0}}},
         {"down:Piece", "up:Piece", "down:Piece", "up:Piece", "click:Piece"}},
    };
    for (const Case& c : cases) {
        Board b;
        b.Run(c.steps);
        EXPECT_EQ(b.log, c.expected) << c.what;
        EXPECT_FALSE(b.ui.dispatcher->IsPressing()) << c.what;
    }
}

TEST(PointerDispatcherTest, EventDataCarriesPositionsDeltasAndDragging) {
    Board b;
    Vector2 press = b.ui.canvas->CanvasTopLeftToScreen(kCentre);
    b.Run({{D, {0, 0}}, {M, {20, 0}}, {M, {30, -5}}, {U, {30, -5}}});
    ASSERT_EQ(b.recorder->events.size(), 7u);  // down begin drag drag up end click
    const PointerEventData& secondDrag = b.recorder->events[3];
    EXPECT_EQ(secondDrag.pressPosition, press);
    EXPECT_NEAR(secondDrag.position.x - press.x, 30, 1e-3f);
    EXPECT_NEAR(secondDrag.position.y - press.y, 5, 1e-3f);  // canvas y grows downwards, screen y upwards
    EXPECT_NEAR(secondDrag.delta.x, 10, 1e-3f);
    EXPECT_TRUE(secondDrag.dragging);
    EXPECT_FALSE(b.recorder->events[0].dragging);
    EXPECT_EQ(Input::LastPointerPosition(), secondDrag.position);
}

TEST(PointerDispatcherTest, DisablingMidDragSendsNothingMoreAndDropsThePress) {
    Board b;
    b.Run({{D, {0, 0}}, {M, {20, 0}}});
    ASSERT_TRUE(b.ui.dispatcher->IsPressing());
    b.ui.dispatcher->SetEnabled(false);
    b.Run({{M, {40, 0}}, {U, {40, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Piece", "begin:Piece", "drag:Piece"}));
    EXPECT_FALSE(b.ui.dispatcher->IsPressing());
    // Input keeps being taken while off: nothing bursts out when dispatching resumes, and the pointer is tracked.
    EXPECT_NEAR(Input::LastPointerPosition().x, b.ui.canvas->CanvasTopLeftToScreen(kCentre + Vector2{40, 0}).x, 1e-3f);
    b.ui.dispatcher->SetEnabled(true);
    b.ui.Frame();
    b.log.clear();
    b.Run({{U, {0, 0}}, {D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Piece", "up:Piece", "click:Piece"}));
}

TEST(PointerDispatcherTest, AHandlerDisablingTheDispatcherEndsTheEventThere) {
    struct Case {
        const char* disableOn;
        Log expected;
    };
    const Case cases[] = {
        {"up", {"down:Piece", "begin:Piece", "drag:Piece", "up:Piece"}},
        {"begin", {"down:Piece", "begin:Piece"}},
        {"end", {"down:Piece", "begin:Piece", "drag:Piece", "up:Piece", "end:Piece"}},
    };
    for (const Case& c : cases) {
        Board b;
        b.recorder->disableDispatcherOn = c.disableOn;
        b.Run({{D, {0, 0}}, {M, {20, 0}}, {U, {20, 0}}});
        EXPECT_EQ(b.log, c.expected) << c.disableOn;
    }
}

TEST(PointerDispatcherTest, DestroyingThePressedElementEndsItsEvents) {
    Board b;
    b.Run({{D, {0, 0}}, {M, {20, 0}}});
    // Once its destruction is asked for, nothing reaches it, even before the end of the frame removes it.
    b.ui.scene.Destroy(b.piece);
    b.Run({{M, {30, 0}}, {M, {40, 0}}, {U, {40, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Piece", "begin:Piece", "drag:Piece"}));
    EXPECT_FALSE(b.ui.dispatcher->IsPressing());
}

TEST(PointerDispatcherTest, TopmostElementIsTheLastDrawnAndHandlersAreFoundUpwards) {
    Board b;
    // A panel drawn after the piece, with a child icon: the icon is topmost, the panel handles its events.
    SceneObject* panel = b.ui.AddImage("Panel", nullptr, {50, 0}, {200, 200});
    SceneObject* icon = b.ui.AddImage("Icon", panel, {-50, 0}, {40, 40});
    Recorder* panelRecorder = b.Listen(panel);
    // A label on top does not take touches.
    SceneObject* label = b.ui.scene.CreateObject("Label", b.ui.canvasObject, true);
    label->AddComponent<Text>();

    auto order = b.ui.dispatcher->RaycastAll(b.ui.canvas->CanvasTopLeftToScreen(kCentre));
    EXPECT_EQ(order, (std::vector<SceneObject*>{icon, panel, b.piece}));

    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Panel", "up:Panel", "click:Panel"}));
    ASSERT_FALSE(panelRecorder->events.empty());
    EXPECT_EQ(panelRecorder->events[0].pointerCurrentRaycast, icon);
    EXPECT_EQ(panelRecorder->events[0].pointerPress, panel);

    // Where only the piece lies (left of the panel), the piece gets it.
    b.log.clear();
    b.Run({{D, {-90, 0}}, {U, {-90, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Piece", "up:Piece", "click:Piece"}));

    // With the panel's handler disabled, the press lands on the panel but no one handles it: it does not fall
    // through to the piece below.
    b.log.clear();
    panelRecorder->SetEnabled(false);
    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, Log{});
}

TEST(PointerDispatcherTest, GroupsThatDoNotBlockRaycastsLetTouchesThrough) {
    Board b;
    SceneObject* cover = b.ui.AddImage("Cover", nullptr, {0, 0}, {1080, 1920});
    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, Log{});  // the cover swallows it
    cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, (Log{"down:Piece", "up:Piece", "click:Piece"}));
    b.log.clear();
    cover->SetActive(false);
    b.piece->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, Log{});
}

TEST(PointerDispatcherTest, HitTestFollowsRotationAndScaleOfTheElement) {
    struct Case {
        Vector2 offset;
        bool hit;
    };
    // The 200 × 200 piece stretched twice along its own x, then turned 45° anticlockwise: its long axis runs
    // up-right on screen, which is (+1, -1) in automation coordinates (y grows downwards). Half lengths: 200
    // along that axis (200/√2 ≈ 141 per coordinate), 100 across it (≈ 70.7 per coordinate).
    const Case cases[] = {
        {{0, 0}, true},       {{140, -140}, true}, {{-140, 140}, true}, {{145, -145}, false},
        {{65, 65}, true},     {{75, 75}, false},   {{-75, -75}, false},
        // Inside the unturned square, outside the turned shape.
        {{95, 95}, false},
    };
    for (const Case& c : cases) {
        Board b;
        b.piece->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        b.piece->GetTransform()->SetLocalScale({2, 1, 1});
        Vector2 screen = b.ui.canvas->CanvasTopLeftToScreen(kCentre + c.offset);
        EXPECT_EQ(b.ui.dispatcher->Raycast(screen) == b.piece, c.hit) << c.offset.x << "," << c.offset.y;
    }
}

TEST(PointerDispatcherTest, ElementScaledToNothingTakesNoTouches) {
    Board b;
    b.piece->GetTransform()->SetLocalScale({0, 0, 1});
    b.Run({{D, {0, 0}}, {U, {0, 0}}});
    EXPECT_EQ(b.log, Log{});
}

}  // namespace
}  // namespace Engine
