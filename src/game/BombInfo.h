#pragma once
#include <cstdint>

namespace Tilvane {

/// A bomb of a saved game: its cell and the placements left before it goes off.
struct BombInfo {
    int32_t rowId = 0;
    int32_t columnId = 0;
    int32_t remainCounter = 0;

    BombInfo() = default;
    BombInfo(int32_t row, int32_t column, int32_t counter) : rowId(row), columnId(column), remainCounter(counter) {}
};

}  // namespace Tilvane
