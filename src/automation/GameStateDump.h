#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class DumpRegistry;
}

namespace Tilvane {

class BlockShape;

/// The game's fields of the `dump` command, after the screens' (ScreenStateDump), in this order: `mode` (null
/// before a game), `boardSize`, `gridData` (the saved-game row texts),
/// `bombs`, `highlightingRows`, `highlightingColumns`, `tray`, `score`, `bestScore`, `linesCompleted`,
/// `rescueDone`, `gems`, `timer` and `inputOpen`. The application closes the list with `buttons`, `sounds`
/// and `haptics`.
class GameStateDump {
public:
    static void Register(Engine::DumpRegistry& dump);

    /// One row of the board as the saved game writes it: "True-<tag>" for a free cell, "False-<tag>" for
    /// an occupied one, joined by ",".
    static std::string RowText(int row);
    /// A tray slot: null when empty, else {isAdvanceShape, shapeName, shapeRotation, opacity, cells}.
    static nlohmann::ordered_json Slot(const BlockShape* shape);
};

}  // namespace Tilvane
