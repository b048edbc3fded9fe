#pragma once
#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace Engine {

/// The local date-time and the elapsed-time counter the game reads.
///
/// Following the real clock (the default), Now() is the system's local time plus any offset made
/// by Set() or Advance(), and TickCountMilliseconds() counts as the platform's does, from the system's
/// start (or from the program's start, when CountTicksFromStart() asked for a repeatable count). In the
/// simulated mode (headless runs, tests) both move only when told: Set() and Advance() move the
/// date-time, AdvanceSimulated() — called by the back end with each simulated frame — moves both,
/// so a seeded run repeats exactly.
class Clock {
public:
    static DateTime Now();
    /// Now() reads `now` from here on (simulated: stays there until moved; real: keeps running).
    static void Set(const DateTime& now);
    /// Moves Now() by `seconds` (may be negative) without counting as elapsed time.
    static void Advance(double seconds);
    /// One simulated frame: moves the date-time and the elapsed counter. Ignored when following
    /// the real clock, where time passes by itself; a negative or non-finite step is ignored.
    static void AdvanceSimulated(double seconds);

    /// Switching to simulated freezes the date-time at the current Now() and restarts the elapsed
    /// counter at 0; switching to real drops any offset.
    static void SetFollowsRealClock(bool follows);
    static bool FollowsRealClock();

    /// Milliseconds: real time since the system started, or the simulated elapsed time from its base.
    static int64_t TickCountMilliseconds();
    /// Following the real clock, count ticks from `base` at the program's start instead of from the
    /// system's start, so that a seeded window run draws what the seed says and not what the uptime does;
    /// nullopt counts from the system's start again.
    static void CountTicksFromStart(std::optional<int64_t> base);
    /// Milliseconds since the system started, whatever the mode.
    static int64_t SystemUptimeMilliseconds();
    /// Where the simulated tick count starts, so that runs with different seeds draw differently from
    /// generators seeded by the tick.
    static void SetSimulatedTickBase(int64_t milliseconds);

    /// The system's local time, whatever the mode.
    static DateTime SystemNow();
};

}  // namespace Engine
