#pragma once
#include <vector>

namespace Tilvane::Utils {

/// Random selections built on the shuffle.
class RandomUtil {
public:
    /// The integers startRange .. endRange - 1, shuffled, of which the first `noOfRandoms` (all of them when
    /// fewer exist; none for an empty range or a count below 1).
    static std::vector<int> GetNonRepeatingRandomNumbers(int startRange, int endRange, int noOfRandoms);
};

}  // namespace Tilvane::Utils
