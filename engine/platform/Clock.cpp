/*
 * Keeps one process-wide clock state and answers date-time and tick queries from it in two modes.
 * In real mode the date-time is the system clock plus an offset, and ticks come from the uptime or
 * a steady clock. In simulated mode both come from sums of seconds that move only on request.
 * Every method except SystemNow() and SystemUptimeMilliseconds() goes through State(), so a change
 * made anywhere is seen by all callers.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace Engine {
namespace {

struct ClockState {
    bool followsReal = true;
    double realOffsetSeconds = 0;
    // The simulated date-time is a base plus accumulated seconds, so that many small frame steps do
    // not pile up rounding to whole ticks.
    DateTime simulatedBase;
    double simulatedSeconds = 0;
    // Kept apart from simulatedSeconds because Set() and Advance() change the date-time but must
    // leave the tick count alone.
    double simulatedElapsedSeconds = 0;
    int64_t simulatedTickBase = 0;
    std::optional<int64_t> realTickBase;
    // Taken when State() first runs, and not moved by mode changes or by CountTicksFromStart().
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime Clock::SystemNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    // On failure the result is tick 0, 0001-01-01T00:00:00.
    if (localtime_r(&now.tv_sec, &local) == nullptr) return DateTime();
    // tm counts years from 1900 and months from 0. A leap second, 60, reads as 59. Nanoseconds
    // become 100 ns ticks, so 123,456,789 ns adds 1,234,567.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59))
        .AddTicks(now.tv_nsec / 100);
}

DateTime Clock::Now() {
    const ClockState& state = State();
    if (state.followsReal) return SystemNow().AddSeconds(state.realOffsetSeconds);
    return state.simulatedBase.AddSeconds(state.simulatedSeconds);
}

void Clock::Set(const DateTime& now) {
    ClockState& state = State();
    if (state.followsReal) {
        // Measured against SystemNow() and not Now(), so the new offset replaces the old one:
        // 12:30 set at 12:00 gives 1800.
        state.realOffsetSeconds = now.SecondsSince(SystemNow());
    } else {
        state.simulatedBase = now;
        state.simulatedSeconds = 0;
    }
}

void Clock::Advance(double seconds) {
    // A NaN or infinity added here would stay in the sum for good.
    if (!std::isfinite(seconds)) return;
    ClockState& state = State();
    (state.followsReal ? state.realOffsetSeconds : state.simulatedSeconds) += seconds;
}

void Clock::AdvanceSimulated(double seconds) {
    ClockState& state = State();
    // Refusing negative steps keeps the elapsed sum from falling.
    if (state.followsReal || !std::isfinite(seconds) || seconds < 0) return;
    state.simulatedSeconds += seconds;
    state.simulatedElapsedSeconds += seconds;
}

void Clock::SetFollowsRealClock(bool follows) {
    ClockState& state = State();
    // Without this return, repeating the current mode would drop the offset or restart the elapsed
    // counter.
    if (follows == state.followsReal) return;
    if (!follows) {
        // Now() has to be read while followsReal and the offset still hold their real-mode values.
        state.simulatedBase = Now();
        state.simulatedSeconds = 0;
        state.simulatedElapsedSeconds = 0;
    }
    state.realOffsetSeconds = 0;
    state.followsReal = follows;
}

bool Clock::FollowsRealClock() { return State().followsReal; }

void Clock::SetSimulatedTickBase(int64_t milliseconds) { State().simulatedTickBase = milliseconds; }

int64_t Clock::TickCountMilliseconds() {
    const ClockState& state = State();
    if (!state.followsReal) {
        // The small bias keeps 60 steps of 1/60 s from reading as 999 ms.
        return state.simulatedTickBase +
               static_cast<int64_t>(std::floor(state.simulatedElapsedSeconds * 1000.0 + 1e-6));
    }
    if (!state.realTickBase) return SystemUptimeMilliseconds();
    // The steady clock is unaffected by changes to the system time. With a base of 5000, 2.5 s
    // after start reads 7500.
    return *state.realTickBase + std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - state.start)
                                     .count();
}

void Clock::CountTicksFromStart(std::optional<int64_t> base) { State().realTickBase = base; }

int64_t Clock::SystemUptimeMilliseconds() {
    // Time since boot, suspended time included, as the platform's tick count reads.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace Engine
