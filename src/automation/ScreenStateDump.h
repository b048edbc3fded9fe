#pragma once

namespace Engine {
class DumpRegistry;
}

namespace Tilvane {

/// The screens' fields of the `dump` command, first of the game's: `screenStack` (open windows' names in
/// opening order), `popupQueue` (the popups waiting, oldest first) and `movedToBackground` (how many times
/// the app was sent to the background, as the quit question's "Yes" does).
class ScreenStateDump {
public:
    static void Register(Engine::DumpRegistry& dump);
};

}  // namespace Tilvane
