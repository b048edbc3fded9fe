#include "src/automation/DragCommand.h"

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "src/automation/DragGesture.h"
#include "src/automation/FrameWait.h"
#include "src/automation/MoveSettling.h"

namespace Tilvane {

namespace {
// Wide enough for any board and tray; the plan itself names the exact limits.
constexpr int64_t kIndexLimit = 1000;
}  // namespace

void DragCommand::Register(Engine::CommandRegistry& commands) {
    commands.Register("drag", "SLOT ROW COL [hold]", [](const Engine::ScriptCommand& c) {
        const int slot = static_cast<int>(c.Integer(0, "SLOT", -kIndexLimit, kIndexLimit));
        const int row = static_cast<int>(c.Integer(1, "ROW", -kIndexLimit, kIndexLimit));
        const int column = static_cast<int>(c.Integer(2, "COL", -kIndexLimit, kIndexLimit));
        const bool hold = c.Count() > 3;
        if (hold && c.Text(3) != "hold") throw Engine::CommandError("the fourth word can only be \"hold\"");

        std::string error;
        std::optional<DragGesture> gesture = DragGesture::Plan(slot, row, column, error);
        if (!gesture) throw Engine::CommandError(error);
        if (hold) {
            const Engine::Vector2 at = gesture->TargetPoint();
            return gesture->Perform(false, [at] {
                return Engine::CommandResult::Answer(
                    {{"pointer",
                      {Engine::SceneInspector::Rounded(at.x, 2), Engine::SceneInspector::Rounded(at.y, 2)}}});
            });
        }
        return gesture->Perform(true, [] {
            return FrameWait::Until(MoveSettling::Settled, kSettleSeconds, "drag: the move settling");
        });
    });
}

}  // namespace Tilvane
