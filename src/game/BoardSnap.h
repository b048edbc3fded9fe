#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Tilvane {

class BoardRules;

/// Where a dragged shape lands when its cells are not exactly over the board's: a point within half a cell
/// pitch of a cell belongs to that cell, so a shape held between two columns lands on the nearer one.
class BoardSnap {
public:
    /// The shift (world units) from `point` to the centre of the board cell nearest to it; none when the
    /// point lies more than half a pitch outside the board or the board is not a regular grid yet.
    static std::optional<Engine::Vector3> ToNearestCell(const BoardRules& board, Engine::Vector3 point);
};

}  // namespace Tilvane
