/*
 * Checks the clock in its two modes: following the system, with an offset, or simulated, moving
 * only when told. The date-time and the elapsed tick count are separate: setting or shifting the
 * date leaves the simulated ticks alone, while AdvanceSimulated moves both. The clock is static
 * state, so the fixture returns it to real time after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "engine/platform/Clock.h"

using Engine::Clock;
using Engine::DateTime;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::SetFollowsRealClock(true); }
};

TEST_F(ClockTest, SimulatedTickCountStartsAtItsBase) {
    Clock::SetFollowsRealClock(false);
    Clock::SetSimulatedTickBase(7000);
    EXPECT_EQ(Clock::TickCountMilliseconds(), 7000);
    Clock::AdvanceSimulated(0.5);
    EXPECT_EQ(Clock::TickCountMilliseconds(), 7500);
    // The count is base plus elapsed time, so a new base keeps the 500 ms already passed. It also
    // leaves base 0 for the tests that expect to start from zero.
    Clock::SetSimulatedTickBase(0);
    EXPECT_EQ(Clock::TickCountMilliseconds(), 500);
}

TEST_F(ClockTest, SimulatedTimeMovesOnlyWhenTold) {
    Clock::SetFollowsRealClock(false);
    EXPECT_FALSE(Clock::FollowsRealClock());
    // Switching to simulated time restarts the elapsed count, whatever an earlier test advanced.
    EXPECT_EQ(Clock::TickCountMilliseconds(), 0);
    const DateTime start = *DateTime::ParseIso("2024-03-10T12:00:00");
    Clock::Set(start);
    EXPECT_EQ(Clock::Now(), start);
    EXPECT_EQ(Clock::Now(), start) << "no real time leaks in";

    // A frame of 1/60 s is 166666.67 ticks of 100 ns. Rounding each one to 166667 would make the
    // second 20 ticks too long, so the exact comparison needs the fractions carried over.
    for (int frame = 0; frame < 60; ++frame) Clock::AdvanceSimulated(1.0 / 60.0);
    EXPECT_EQ(Clock::Now(), start.AddSeconds(1));
    EXPECT_EQ(Clock::TickCountMilliseconds(), 1000);
    for (int frame = 0; frame < 60 * 3600; ++frame) Clock::AdvanceSimulated(1.0 / 60.0);
    EXPECT_EQ(Clock::Now(), start.AddSeconds(3601)) << "an hour of frames does not drift";
    EXPECT_EQ(Clock::TickCountMilliseconds(), 3601000);

    // Moving the date-time is not elapsed time.
    Clock::Advance(86400);
    // 12:00:00 plus the 3601 simulated seconds is 13:00:01, moved on by one day.
    EXPECT_EQ(Clock::Now().ToIso(), "2024-03-11T13:00:01");
    EXPECT_EQ(Clock::TickCountMilliseconds(), 3601000);
    Clock::Advance(-2 * 86400);
    EXPECT_EQ(Clock::Now().ToIso(), "2024-03-09T13:00:01");

    // Negative and NaN steps are ignored.
    Clock::AdvanceSimulated(-5);
    Clock::AdvanceSimulated(std::nan(""));
    EXPECT_EQ(Clock::TickCountMilliseconds(), 3601000) << "elapsed time never goes back";

    Clock::Set(start);
    EXPECT_EQ(Clock::Now(), start);
}

TEST_F(ClockTest, SwitchingToSimulatedFreezesAtTheCurrentTimeAndRestartsElapsed) {
    Clock::SetFollowsRealClock(false);
    Clock::AdvanceSimulated(5);
    Clock::SetFollowsRealClock(true);
    // Taken in real mode just before the switch, so the frozen time must lie at or shortly after
    // it.
    const DateTime before = Clock::SystemNow();
    Clock::SetFollowsRealClock(false);
    EXPECT_EQ(Clock::TickCountMilliseconds(), 0);
    const DateTime frozen = Clock::Now();
    EXPECT_GE(frozen, before);
    EXPECT_LT(frozen.SecondsSince(before), 5.0);
    EXPECT_EQ(Clock::Now(), frozen);
}

TEST_F(ClockTest, RealClockReadsLocalTimeAndKeepsAnOffset) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    EXPECT_LT(std::abs(Clock::Now().SecondsSince(expected)), 5.0);

    // Far from the present, so the offset is plainly in use; the 5 seconds allow for real time
    // passing between the calls.
    const DateTime target = *DateTime::ParseIso("2031-07-01T08:00:00");
    Clock::Set(target);
    EXPECT_TRUE(Clock::FollowsRealClock());
    EXPECT_LT(std::abs(Clock::Now().SecondsSince(target)), 5.0);
    Clock::Advance(3600);
    EXPECT_LT(std::abs(Clock::Now().SecondsSince(target.AddHours(1))), 5.0);
    Clock::AdvanceSimulated(3600);
    EXPECT_LT(std::abs(Clock::Now().SecondsSince(target.AddHours(1))), 5.0) << "frames do not move real time";

    const int64_t first = Clock::TickCountMilliseconds();
    EXPECT_GE(Clock::TickCountMilliseconds(), first);
}

TEST_F(ClockTest, RealTicksCountFromTheSystemsStartUnlessASeededRunCountsFromItsOwn) {
    Clock::SetFollowsRealClock(true);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    // Seconds and nanoseconds are both brought to milliseconds, the unit of the tick count.
    const int64_t uptime = static_cast<int64_t>(boot.tv_sec) * 1000 + boot.tv_nsec / 1'000'000;
    // Counted from the program's start, every launch would seed its shuffles with nearly the same tick.
    EXPECT_NEAR(static_cast<double>(Clock::TickCountMilliseconds()), static_cast<double>(uptime), 1000.0);

    Clock::CountTicksFromStart(5000);
    const int64_t seeded = Clock::TickCountMilliseconds();
    EXPECT_GE(seeded, 5000);
    // The program started after the system did, so its own running time is below the uptime.
    EXPECT_LT(seeded, 5000 + uptime);
    // An empty value returns to counting from the system's start.
    Clock::CountTicksFromStart(std::nullopt);
    EXPECT_GE(Clock::TickCountMilliseconds(), uptime);
}

}  // namespace
