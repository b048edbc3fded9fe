#pragma once

namespace Engine {
class DumpRegistry;
}

namespace Tilvane {

/// The screens' fields of the `dump` command, first of the game's: `screenStack` (open windows' names in
/// opening order) and `popupQueue` (the popups waiting, oldest first).
class ScreenStateDump {
public:
    static void Register(Engine::DumpRegistry& dump);
};

}  // namespace Tilvane
