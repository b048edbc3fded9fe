/*
 * Prints each reported line to standard error, then appends it to a static list.
 */
#include "src/localization/LocalizationLog.h"

#include <cstdio>

namespace Tilvane::Localization {

void LocalizationLog::Report(const std::string& line) {
    std::fprintf(stderr, "tilvane: %s\n", line.c_str());
    lines_.push_back(line);
}

}  // namespace Tilvane::Localization
