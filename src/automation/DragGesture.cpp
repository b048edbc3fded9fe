/*
 * Turns a board cell into two canvas points and plays pointer events between them, one batch a
 * frame. Plan checks the live scene and works out the press and target points; Perform and Tap lay
 * out the batches, and RunFrom queues them, chaining itself through the command result it returns.
 * The points are fixed at planning time, so a gesture has to be played while the tray and the
 * camera still stand as they did then.
 */
#include "src/automation/DragGesture.h"

#include <memory>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"

namespace Tilvane {

namespace {

// Child order decides which cell is first, and inactive children are skipped; null when none is
// active.
const Engine::SceneObject* FirstActiveCell(const BlockShape& shape) {
    const Engine::SceneObject* object = shape.GetSceneObject();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (object->Child(i)->ActiveSelf()) return object->Child(i);
    return nullptr;
}

}  // namespace

std::optional<DragGesture> DragGesture::Plan(int slot, int row, int column, std::string& error) {
    const int n = GameView::BoardSize();
    if (n == 0) {
        error = "there is no game on the board";
        return std::nullopt;
    }
    if (slot < 0 || slot >= GameView::SlotCount()) {
        error = "SLOT must be from 0 to " + std::to_string(GameView::SlotCount() - 1);
        return std::nullopt;
    }
    if (row < 0 || row >= n || column < 0 || column >= n) {
        error = "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is outside the " +
                std::to_string(n) + " x " + std::to_string(n) + " board";
        return std::nullopt;
    }
    const BlockShape* shape = GameView::HeldShape(slot);
    if (!shape) {
        error = "slot " + std::to_string(slot) + " holds no shape";
        return std::nullopt;
    }
    const Engine::SceneObject* first = FirstActiveCell(*shape);
    const Block* cell = GameView::Cell(row, column);
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Canvas* canvas = Engine::Canvas::Main();
    auto shapeRect = Engine::SceneInspector::CanvasRect(*shape->GetSceneObject());
    const float scale = shape->GetTransform()->LocalScale().x;
    // These parts are dereferenced below, and the scale check has to precede the division by it.
    if (!first || !cell || !camera || !canvas || !shapeRect || scale <= 0) {
        error = "the shape in slot " + std::to_string(slot) + " cannot be dragged now";
        return std::nullopt;
    }

    DragGesture gesture;
    gesture.press_ = shapeRect->Center();
    // Lifted, the shape is at full size: its first cell lies the resting offset, scaled up, from its centre,
    // and the shape floats `dragOffset` above the finger.
    const Engine::Vector3 root = shape->GetTransform()->Position();
    // With scale 0.5, a resting offset of (-40, 40) becomes (-80, 80). For a cell at (100, 200)
    // and a dragOffset of 150 the finger then goes to (180, -30).
    const Engine::Vector3 restingOffset = first->GetTransform()->Position() - root;
    const Engine::Vector3 liftedOffset = restingOffset * (1.0f / scale);
    const Engine::Vector3 finger =
        cell->GetTransform()->Position() - liftedOffset - Engine::Vector3{0, shape->dragOffset, 0};
    gesture.target_ = canvas->ScreenToCanvasTopLeft(camera->WorldToScreenPoint(finger));
    return gesture;
}

Engine::CommandResult DragGesture::Perform(bool release, Engine::CommandResult::Call after,
                                           Engine::CommandResult::Call interrupted) const {
    // Shared, because the batches are still read on later frames, after this call has returned.
    auto frames = std::make_shared<Frames>();
    frames->push_back({{Engine::PointerAction::Down, press_}});
    // k starts at 1 because the press already covers the start, and t ends at exactly 1: from x
    // 100 to x 700 the moves go to 200, 300 and so on up to 700.
    for (int k = 1; k <= kMoveFrames; ++k) {
        const float t = static_cast<float>(k) / kMoveFrames;
        frames->push_back({{Engine::PointerAction::Move, press_ + (target_ - press_) * t}});
    }
    // Joins the last batch instead of opening a new one, so both moves on the target go out in the
    // same frame.
    frames->back().push_back({Engine::PointerAction::Move, target_});
    if (release) frames->push_back({{Engine::PointerAction::Up, target_}});
    return RunFrom(std::move(frames), 0, std::move(after), std::move(interrupted));
}

Engine::CommandResult DragGesture::Tap(Engine::CommandResult::Call after) const {
    auto frames = std::make_shared<Frames>();
    frames->push_back({{Engine::PointerAction::Down, press_}});
    frames->push_back({{Engine::PointerAction::Up, press_}});
    // Without an interrupted callback RunFrom skips its game-over check, so a tap always runs to
    // its end.
    return RunFrom(std::move(frames), 0, std::move(after), nullptr);
}

Engine::CommandResult DragGesture::RunFrom(std::shared_ptr<const Frames> frames, size_t index,
                                           Engine::CommandResult::Call after,
                                           Engine::CommandResult::Call interrupted) {
    // Reached one frame after the last batch was queued. Testing this before the game-over check
    // means that a game ended by the drop itself still goes on to `after`.
    if (index == frames->size()) return after ? after() : Engine::CommandResult();
    // A frame's events are dispatched before anything of that frame can end the game, so the game being over
    // now is exactly what makes the input gate drop them.
    if (interrupted && GameView::GameOver()) return interrupted();
    // Looked up again for each batch, since frames have run since the previous one.
    Engine::Canvas* canvas = Engine::Canvas::Main();
    if (!canvas) return Engine::CommandResult::Failure("drag: there is no canvas to place the pointer on");
    for (const Event& e : (*frames)[index])
        Engine::Input::QueuePointer(e.action, canvas->CanvasTopLeftToScreen(e.canvasPoint));
    return Engine::CommandResult().ThenFrames(1).Then(
        [frames, index, after, interrupted] { return RunFrom(frames, index + 1, after, interrupted); });
}

}  // namespace Tilvane
