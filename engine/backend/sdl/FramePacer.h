#pragma once
#include <cstdint>

namespace Engine {

/// The pace of the window's frames: the real time each frame steps the game by (clamped, so that a stall —
/// a dragged window, a debugger — does not become one huge step), and the wait that holds the frame rate
/// to its target when vsync does not.
class FramePacer {
public:
    static constexpr double kMaxStep = 0.1;

    explicit FramePacer(int targetFps = 60);
    void SetTarget(int targetFps);
    int Target() const { return target_; }

    /// Call at the start of a frame: the time step for it, in seconds.
    double BeginFrame();
    /// Call after presenting: sleeps until the frame's share of a second is over. A precise end spins
    /// through the last two milliseconds for an even pace of shown frames; otherwise (a frame that showed
    /// nothing new) it only sleeps, which costs no processor time.
    void EndFrame(bool precise = true);

    /// Clamps a measured step to what one frame may advance the game by.
    static double ClampStep(double seconds);

private:
    int target_;
    uint64_t frequency_;
    uint64_t frameStart_ = 0;
    uint64_t lastStart_ = 0;
};

}  // namespace Engine
