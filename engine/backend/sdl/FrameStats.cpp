/*
 * Collects per-frame times in milliseconds and reduces them to medians and 99th percentiles for a
 * JSON report. AddFrame appends to both lists together, so they stay equally long; memory figures
 * are read from the system when asked for, not recorded per frame.
 */
#include "engine/backend/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // Matches only at the start of a line. The figure is in kB, hence the division by 1024.
        if (line.rfind(field, 0) != 0) continue;
        std::istringstream s(line.substr(std::string(field).size()));
        double kb = 0;
        s >> kb;
        return kb / 1024.0;
    }
    return 0;
}

// Takes a copy, so sorting leaves the recorded order alone. The result is a recorded value, never
// an interpolation: of 10 values, 0.5 picks the fifth smallest and 0.99 the largest.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(std::ceil(q * double(v.size())));
    // Turns a rank into an index; q = 0 gives rank 0, which would wrap around if reduced.
    i = i == 0 ? 0 : i - 1;
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

void FrameStats::AddFrame(double workSeconds, double presentSeconds) {
    work_.push_back(workSeconds * 1000);
    total_.push_back((workSeconds + presentSeconds) * 1000);
}

double FrameStats::QuantileMs(double q, bool withPresent) const {
    return Quantile(withPresent ? total_ : work_, q);
}

double FrameStats::ResidentMb() { return StatusMb("VmRSS:"); }
double FrameStats::PeakResidentMb() { return StatusMb("VmHWM:"); }

bool FrameStats::Write(const std::string& path, const std::string& rendererName) const {
    nlohmann::ordered_json j;
    j["renderer"] = rendererName;
    j["frames"] = work_.size();
    j["firstFrameMs"] = firstFrame_ * 1000;
    j["workMedianMs"] = QuantileMs(0.5, false);
    j["workP99Ms"] = QuantileMs(0.99, false);
    j["withPresentMedianMs"] = QuantileMs(0.5, true);
    j["withPresentP99Ms"] = QuantileMs(0.99, true);
    j["residentMb"] = ResidentMb();
    j["peakResidentMb"] = PeakResidentMb();
    std::ofstream out(path);
    out << j.dump() << "\n";
    return bool(out);
}

}  // namespace Engine
