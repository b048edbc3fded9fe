#pragma once
#include <optional>
#include <string>

#include "src/game/ProgressData.h"

namespace Tilvane {

/// The saved-game text: a `ProgressData` record as one JSON object without white space, its keys in field
/// order (`gridData`, `currentShapesInfo`, `allBombInfo`, `score`, `totalLinesCompleted`, `rescueDone`,
/// `remainingTimer`, `totalShapesPlaced`), shapes as {isAdvanceShape, shapeName, shapeRotation} and bombs
/// as {rowId, columnId, remainCounter}.
class ProgressDataJson {
public:
    static std::string Write(const ProgressData& data);
    /// Reads keys in any order, ignores unknown keys and leaves missing ones at their defaults. Text that
    /// is not a JSON object, or a known key holding the wrong type, gives nothing and `error` says why.
    static std::optional<ProgressData> Read(const std::string& text, std::string& error);
};

}  // namespace Tilvane
