/*
 * Keeps recent debug lines in one shared list, dropping the oldest when full, and can echo them to
 * standard error.
 */
#include "engine/platform/DebugLog.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

std::vector<std::string>& Kept() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void DebugLog::Log(const std::string& line) {
    std::vector<std::string>& lines = Kept();
    if (lines.size() >= MaxKept) lines.erase(lines.begin());
    lines.push_back(line);
    // The variable is read on each call, and its value does not matter, only its presence.
    if (std::getenv("TILVANE_DEBUG_LOG")) std::fprintf(stderr, "tilvane: debug: %s\n", line.c_str());
}

const std::vector<std::string>& DebugLog::Lines() { return Kept(); }
void DebugLog::Clear() { Kept().clear(); }

}  // namespace Engine
