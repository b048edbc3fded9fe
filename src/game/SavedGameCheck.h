#pragma once
#include <string>
#include <vector>

#include "src/game/BlockShapeInfo.h"
#include "src/game/ProgressData.h"

namespace Tilvane {

/// Whether a saved game read from the store is one this game could have written for the running mode.
/// The store is outside input: a damaged value is discarded rather than half restored.
class SavedGameCheck {
public:
    struct Board {
        int size = 0;
        int slotCount = 0;
        const std::vector<BlockShapeInfo>* standardShapes = nullptr;
        const std::vector<BlockShapeInfo>* advancedShapes = nullptr;
    };

    /// "" when the record fits `board`, else what is wrong with it: a number of rows or cells other than
    /// the board's, a cell text other than "True-<tag>" / "False-<tag>", a bomb outside the board or on a
    /// cell shared with another bomb, more tray entries than slots, a shape name neither list holds, a
    /// rotation that is not a number, or a negative count.
    static std::string Check(const ProgressData& data, const Board& board);
};

}  // namespace Tilvane
