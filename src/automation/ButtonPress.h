#pragma once
#include <string>

#include "engine/backend/headless/CommandResult.h"

namespace Tilvane {

/// A finger tapping a window's button through real pointer events, as a player would: down on the centre of
/// the active object of that name, a frame, up on the same spot, a frame.
class ButtonPress {
public:
    /// Whether an active object of that name is on the canvas to be tapped.
    static bool CanPress(const std::string& name);
    /// The tap; a failure when there is no such object on the canvas.
    static Engine::CommandResult Press(const std::string& name);
};

}  // namespace Tilvane
