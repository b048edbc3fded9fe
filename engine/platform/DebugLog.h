#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

/// The app's debug lines: the latest are kept for tests and tools, and written to standard error when the
/// environment variable TILVANE_DEBUG_LOG is set (they are not for the player).
class DebugLog {
public:
    static constexpr size_t MaxKept = 256;

    static void Log(const std::string& line);
    static const std::vector<std::string>& Lines();
    static void Clear();
};

}  // namespace Engine
