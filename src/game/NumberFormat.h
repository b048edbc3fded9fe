#pragma once
#include <string>

namespace Tilvane {

/// Displayed numbers of scores and gems.
class NumberFormat {
public:
    /// Whole number with the current language's group separator and no decimals: 1380 → "1,380" (or
    /// "1.380", "1 380"), -4520 → "-4,520".
    static std::string N0(long long value);
    /// The same with a given separator.
    static std::string N0(long long value, const std::string& groupSeparator);

    /// The separator N0 uses; the localization manager sets it for the current language.
    static void SetGroupSeparator(const std::string& separator) { groupSeparator_ = separator; }
    static const std::string& GroupSeparator() { return groupSeparator_; }
    static constexpr const char* kDefaultGroupSeparator = ",";

private:
    static inline std::string groupSeparator_ = kDefaultGroupSeparator;
};

}  // namespace Tilvane
