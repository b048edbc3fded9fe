#pragma once
#include <cstdint>

namespace Engine {

/// Game time of the frame loop: advanced once per frame by the frame's (scaled) step.
class FrameClock {
public:
    void Advance(double dt) {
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
    void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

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
