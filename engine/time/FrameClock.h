#pragma once
#include <cmath>
#include <cstdint>

namespace Engine {

/// Game time of the frame loop: advanced once per frame by the frame's (scaled) step.
class FrameClock {
public:
    /// A step that is negative or not a number counts as none, so game time never runs backwards.
    void Advance(double dt) {
        if (!std::isfinite(dt) || dt < 0) dt = 0;
        deltaTime_ = dt * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += dt;
        ++frameCount_;
    }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    uint64_t FrameCount() const { return frameCount_; }
    double TimeScale() const { return timeScale_; }
    /// Negative or invalid scales stop time.
    void SetTimeScale(double s) { timeScale_ = std::isfinite(s) && s > 0 ? s : 0; }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double timeScale_ = 1;
    uint64_t frameCount_ = 0;
};

/// Tolerance for comparing accumulated frame steps with a duration (6 × 1/60 s is 0.1 s).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace Engine
