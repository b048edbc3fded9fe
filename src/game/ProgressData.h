#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/game/BombInfo.h"
#include "src/game/ShapeInfo.h"

namespace Tilvane {

/// One saved game: what the board, the tray and the controller restore a continued game from.
struct ProgressData {
    /// One text per board row, top row first: "True-<tag>" for a free cell, "False-<tag>" for a filled one,
    /// separated by ','.
    std::vector<std::string> gridData;
    std::vector<ShapeInfo> currentShapesInfo;
    std::vector<BombInfo> allBombInfo;
    int32_t score = 0;
    int32_t totalLinesCompleted = 0;
    bool rescueDone = false;
    int32_t remainingTimer = 0;
    int32_t totalShapesPlaced = 0;
};

}  // namespace Tilvane
