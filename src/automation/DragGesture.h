#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/CommandResult.h"
#include "engine/core/Math.h"
#include "engine/ui/Input.h"

namespace Tilvane {

/// A finger dragging a tray shape onto the board through real pointer events: a press on the shape's
/// on-screen centre, moves in a straight line over several frames until the shape — lifted above the finger
/// as the game lifts it — has its first active cell over the target cell, a second move on that spot (the
/// game lights up the lines a drop would complete one drag event late), and the release.
class DragGesture {
public:
    /// Moves between the press and the target, one a frame; one more follows on the target.
    static constexpr int kMoveFrames = 6;

    /// Plans a drag of the shape in `slot` (0 = leftmost) to board cell (`row`, `column`). Nothing, with
    /// `error` set, when there is no game, the slot is empty or the cell is outside the board.
    static std::optional<DragGesture> Plan(int slot, int row, int column, std::string& error);

    /// Queues the gesture's pointer events frame by frame; `release` false leaves the finger down on the
    /// target. Then runs `after`, if given. When `interrupted` is given and the game is over before the
    /// gesture's last events go out (the input gate then drops them), the gesture stops and `interrupted`
    /// runs instead.
    Engine::CommandResult Perform(bool release, Engine::CommandResult::Call after = nullptr,
                                  Engine::CommandResult::Call interrupted = nullptr) const;
    /// Instead of the drag, a quick tap where it would press (down, a frame, up): in a mode that lets the
    /// player turn shapes, the shape turns a quarter turn clockwise. Then runs `after`, if given.
    Engine::CommandResult Tap(Engine::CommandResult::Call after = nullptr) const;

    /// Canvas points (1080 × 1920 reference, origin top left).
    Engine::Vector2 PressPoint() const { return press_; }
    Engine::Vector2 TargetPoint() const { return target_; }

private:
    struct Event {
        Engine::PointerAction action;
        Engine::Vector2 canvasPoint;
    };
    using Frames = std::vector<std::vector<Event>>;
    static Engine::CommandResult RunFrom(std::shared_ptr<const Frames> frames, size_t index,
                                         Engine::CommandResult::Call after,
                                         Engine::CommandResult::Call interrupted);

    Engine::Vector2 press_;
    Engine::Vector2 target_;
};

}  // namespace Tilvane
