#include "src/automation/DragCommand.h"

#include <memory>

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "src/automation/DragGesture.h"
#include "src/automation/FrameWait.h"
#include "src/automation/GameView.h"
#include "src/automation/MoveSettling.h"

namespace Tilvane {

namespace {
// Wide enough for any board and tray; the plan itself names the exact limits.
constexpr int64_t kIndexLimit = 1000;
}  // namespace

void DragCommand::Register(Engine::CommandRegistry& commands) {
    // A `drag ... hold` whose finger is still down: the `up` that follows answers if the game ended
    // meanwhile.
    auto holding = std::make_shared<bool>(false);
    commands.Register("drag", "SLOT ROW COL [hold]", [holding](const Engine::ScriptCommand& c) {
        const int slot = static_cast<int>(c.Integer(0, "SLOT", -kIndexLimit, kIndexLimit));
        const int row = static_cast<int>(c.Integer(1, "ROW", -kIndexLimit, kIndexLimit));
        const int column = static_cast<int>(c.Integer(2, "COL", -kIndexLimit, kIndexLimit));
        const bool hold = c.Count() > 3;
        if (hold && c.Text(3) != "hold") throw Engine::CommandError("the fourth word can only be \"hold\"");
        if (GameView::GameOver()) throw Engine::CommandError("the game is over; no shape can be dragged");

        std::string error;
        std::optional<DragGesture> gesture = DragGesture::Plan(slot, row, column, error);
        if (!gesture) throw Engine::CommandError(error);
        *holding = false;
        if (hold) {
            const Engine::Vector2 at = gesture->TargetPoint();
            return gesture->Perform(
                false,
                [at, holding] {
                    *holding = true;
                    return Engine::CommandResult::Answer({{"pointer",
                                                           {Engine::SceneInspector::Rounded(at.x, 2),
                                                            Engine::SceneInspector::Rounded(at.y, 2)}}});
                },
                Interrupted);
        }
        return gesture->Perform(
            true,
            [] {
                return FrameWait::Until([] { return MoveSettling::Settled() || GameView::GameOver(); },
                                        kSettleSeconds, "drag: the move settling");
            },
            Interrupted);
    });

    // Where `drag` would press and let go, for a driver that moves a real mouse (a window under xdotool).
    commands.Register("aim", "SLOT ROW COL", [](const Engine::ScriptCommand& c) {
        const int slot = static_cast<int>(c.Integer(0, "SLOT", -kIndexLimit, kIndexLimit));
        const int row = static_cast<int>(c.Integer(1, "ROW", -kIndexLimit, kIndexLimit));
        const int column = static_cast<int>(c.Integer(2, "COL", -kIndexLimit, kIndexLimit));
        std::string error;
        std::optional<DragGesture> gesture = DragGesture::Plan(slot, row, column, error);
        if (!gesture) throw Engine::CommandError(error);
        auto point = [](Engine::Vector2 p) {
            return nlohmann::ordered_json::array(
                {Engine::SceneInspector::Rounded(p.x, 2), Engine::SceneInspector::Rounded(p.y, 2)});
        };
        return Engine::CommandResult::Answer({{"press", point(gesture->PressPoint())},
                                              {"release", point(gesture->TargetPoint())}});
    });

    Engine::CommandRegistry::Handler engineUp = commands.HandlerOf("up");
    if (!engineUp) return;
    commands.Replace("up", "X Y", [engineUp, holding](const Engine::ScriptCommand& c) {
        // The release goes out in the next frame, before anything of it could end the game: a game over now
        // means the gate will drop it.
        const bool droppedByTheGame = *holding && GameView::GameOver();
        Engine::CommandResult result = engineUp(c);
        *holding = false;
        if (droppedByTheGame && !result.Failed()) result.Then(Interrupted);
        return result;
    });
}

Engine::CommandResult DragCommand::Interrupted() {
    return Engine::CommandResult::Answer({{"interrupted", kGameEnded}});
}

}  // namespace Tilvane
