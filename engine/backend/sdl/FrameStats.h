#pragma once
#include <string>
#include <vector>

namespace Engine {

/// Frame times a window run collects for measurement: the game and drawing work of each frame and the
/// present that follows, plus the time from start-up to the first shown frame. Written as one JSON object
/// when the run ends, if a file was asked for.
class FrameStats {
public:
    void AddFrame(double workSeconds, double presentSeconds);
    void SetFirstFrame(double secondsSinceStart) { firstFrame_ = secondsSinceStart; }

    /// The q-quantile (0..1) of the recorded work times in milliseconds, work alone or with the present.
    double QuantileMs(double q, bool withPresent) const;
    size_t Frames() const { return work_.size(); }

    /// Resident memory now and at its peak, in megabytes (0 where the system does not tell).
    static double ResidentMb();
    static double PeakResidentMb();

    /// Writes the figures to `path`; false when the file cannot be written.
    bool Write(const std::string& path, const std::string& rendererName) const;

private:
    std::vector<double> work_, total_;
    double firstFrame_ = 0;
};

}  // namespace Engine
