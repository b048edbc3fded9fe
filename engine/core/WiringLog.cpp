/*
 * Searches the kept faults for the exact text first, so a repeat prints again only after Clear.
 */
#include "engine/core/WiringLog.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

void WiringLog::Report(const std::string& message) {
    if (std::find(faults_.begin(), faults_.end(), message) != faults_.end()) return;
    faults_.push_back(message);
    std::fprintf(stderr, "wiring fault: %s\n", message.c_str());
}

}  // namespace Engine
