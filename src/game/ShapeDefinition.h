#pragma once
#include <string>
#include <vector>

namespace Tilvane {

/// The grid of one shape template: `rowSize` × `columnSize` cells in row-major order, of which the
/// `cells` that are true belong to the shape and the others keep the grid regular.
struct ShapeDefinition {
    std::string id;
    int rowSize = 0;
    int columnSize = 0;
    std::vector<bool> cells;

    bool IsActive(int row, int column) const { return cells[static_cast<size_t>(row * columnSize + column)]; }
    int ActiveCount() const;
};

}  // namespace Tilvane
