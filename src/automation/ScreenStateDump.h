#pragma once

namespace Engine {
class DumpRegistry;
}

namespace Tilvane {

/// The screens' fields of the `dump` command, first of the game's: `screenStack` (open windows' names in
/// opening order), `popupQueue` (the popups waiting, oldest first) and `errors` (every wiring fault
/// reported in this launch: a link, handler or window that resolves to nothing).
class ScreenStateDump {
public:
    static void Register(Engine::DumpRegistry& dump);
};

}  // namespace Tilvane
