#pragma once
#include <string>
#include <vector>

namespace Tilvane::Localization {

/// Where faults of the language data go: one line each on standard error, kept for tests and tools.
class LocalizationLog {
public:
    static void Report(const std::string& line);
    /// Every line reported since the last Clear, in order.
    static const std::vector<std::string>& Lines() { return lines_; }
    static void Clear() { lines_.clear(); }

private:
    static inline std::vector<std::string> lines_;
};

}  // namespace Tilvane::Localization
