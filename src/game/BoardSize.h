#pragma once
#include <cstdint>

/// Rows and columns of the square board; the value is the count.
enum class BoardSize : int32_t {
    BoardSize_5X5 = 5,
    BoardSize_6X6 = 6,
    BoardSize_7X7 = 7,
    BoardSize_8X8 = 8,
    BoardSize_9X9 = 9,
    BoardSize_10X10 = 10,
    BoardSize_11X11 = 11,
    BoardSize_12X12 = 12,
};

constexpr int32_t kMinBoardSize = 5;
constexpr int32_t kMaxBoardSize = 12;
