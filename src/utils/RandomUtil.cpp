/*
 * Picks distinct integers by listing the whole range, shuffling it and cutting the list short: 3,
 * 7 and 2 give two of 3, 4, 5 and 6. Memory and time grow with the range, not with the count asked
 * for.
 */
#include "src/utils/RandomUtil.h"

#include <algorithm>
#include <cstdint>

#include "src/utils/Extensions.h"

namespace Tilvane::Utils {

std::vector<int> RandomUtil::GetNonRepeatingRandomNumbers(int startRange, int endRange, int noOfRandoms) {
    std::vector<int> numbers;
    if (endRange <= startRange || noOfRandoms < 1) return numbers;
    // Widened before subtracting, since the distance between two ints can exceed the int range.
    numbers.reserve(static_cast<size_t>(static_cast<int64_t>(endRange) - startRange));
    for (int64_t i = startRange; i < endRange; ++i) numbers.push_back(static_cast<int>(i));
    Extensions::Shuffle(numbers);
    numbers.resize(std::min(numbers.size(), static_cast<size_t>(noOfRandoms)));
    return numbers;
}

}  // namespace Tilvane::Utils
