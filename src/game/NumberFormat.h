#pragma once
#include <string>

namespace Tilvane {

/// Displayed numbers of scores and gems.
class NumberFormat {
public:
    /// Whole number with thousands separators and no decimals: 1380 → "1,380", -4520 → "-4,520".
    static std::string N0(long long value);
};

}  // namespace Tilvane
