#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>

namespace Engine {
class DumpRegistry;
}

namespace Tilvane {

class BlockShape;
class PlayedSoundsRecorder;

/// The game's fields of the `dump` command, in this order: `screenStack` and `popupQueue` (empty until the
/// screens exist), `mode` (null before a game), `boardSize`, `gridData` (the saved-game row texts),
/// `bombs`, `highlightingRows`, `highlightingColumns`, `tray`, `score`, `bestScore`, `linesCompleted`,
/// `rescueDone`, `gems`, `timer`, `inputOpen`, `buttons` (the active buttons a tap could reach now),
/// `sounds` and `haptics` (what played since the last dump that reported them).
class GameStateDump {
public:
    /// `sounds` must outlive `dump`'s use.
    static void Register(Engine::DumpRegistry& dump, PlayedSoundsRecorder& sounds);

    /// One row of the board as the saved game writes it: "True-<tag>" for a free cell, "False-<tag>" for
    /// an occupied one, joined by ",".
    static std::string RowText(int row);
    /// A tray slot: null when empty, else {isAdvanceShape, shapeName, shapeRotation, opacity, cells}.
    static nlohmann::ordered_json Slot(const BlockShape* shape);
    static nlohmann::ordered_json Buttons();
    /// The vibrations asked for since the last call.
    static nlohmann::ordered_json NewHaptics(size_t& reported);
};

}  // namespace Tilvane
