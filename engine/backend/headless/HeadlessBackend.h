#pragma once

namespace Engine {

class LoopClient;

/// The back end without a window: frames of a fixed step, as fast as they can be computed, with the platform
/// clock in simulated mode moving by the same step before each frame, so that a run with the same script,
/// seed and clock repeats exactly.
class HeadlessBackend {
public:
    static constexpr double FrameStep = 1.0 / 60.0;

    /// Puts the platform clock in simulated mode (from its current Now()); the caller sets a start date-time
    /// with Clock::Set() afterwards if it wants one.
    static void UseSimulatedClock();
    /// Runs frames until the client ends the loop; returns its exit code.
    static int Run(LoopClient& client);
};

}  // namespace Engine
