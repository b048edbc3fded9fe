/*
 * Writes whole numbers in groups of three digits, adding the sign after the grouping.
 */
#include "src/game/NumberFormat.h"

namespace Tilvane {

std::string NumberFormat::N0(long long value) { return N0(value, groupSeparator_); }

std::string NumberFormat::N0(long long value, const std::string& groupSeparator) {
    const bool negative = value < 0;
    // Unsigned subtraction also handles the smallest long long, whose magnitude no signed long
    // long can hold.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1380, three digits remain at i = 1, so the separator goes before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace Tilvane
