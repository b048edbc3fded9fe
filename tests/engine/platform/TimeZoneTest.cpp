/*
 * Checks conversion between local time and UTC, first by the system's zone rules and then by a
 * fixed offset that overrides them. Both the TZ variable and the fixed offset are state of the
 * whole process, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/TimeZone.h"

using Engine::DateTime;
using Engine::TimeZone;

namespace {

// Each test runs in a process of its own, so the zone set here reaches no other test.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library may keep using the zone it read earlier until tzset() reads TZ again.
        tzset();
    }
    void TearDown() override {
        TimeZone::SetFixedOffset(std::nullopt);
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TimeZoneTest, TheSystemZoneGivesItsOffsetWithDaylightSaving) {
    SetZone("Europe/Berlin");
    // Offsets are seconds to add to UTC: 3600 for Berlin in winter, 7200 in summer.
    EXPECT_EQ(TimeZone::OffsetAtLocal(DateTime(2024, 1, 15, 12)), 3600);
    EXPECT_EQ(TimeZone::OffsetAtLocal(DateTime(2024, 7, 15, 12)), 7200);
    EXPECT_EQ(TimeZone::OffsetAtUtc(DateTime(2024, 7, 15, 10)), 7200);
    EXPECT_EQ(TimeZone::LocalToUtc(DateTime(2024, 7, 15, 12)), DateTime(2024, 7, 15, 10));
    EXPECT_EQ(TimeZone::UtcToLocal(DateTime(2024, 1, 15, 11)), DateTime(2024, 1, 15, 12));
    // An instant just after the spring change reads in summer time.
    EXPECT_EQ(TimeZone::UtcToLocal(DateTime(2024, 3, 31, 1, 30)), DateTime(2024, 3, 31, 3, 30));

    SetZone("America/New_York");
    EXPECT_EQ(TimeZone::OffsetAtLocal(DateTime(2024, 1, 15, 12)), -5 * 3600);
}

TEST_F(TimeZoneTest, AFixedOffsetStandsForEveryMomentUntilCleared) {
    SetZone("UTC");
    TimeZone::SetFixedOffset(-3 * 3600);
    // Local time is three hours behind, so 12:00 local is 15:00 UTC, whatever TZ says.
    EXPECT_EQ(TimeZone::LocalToUtc(DateTime(2024, 7, 15, 12)), DateTime(2024, 7, 15, 15));
    EXPECT_EQ(TimeZone::UtcToLocal(DateTime(2024, 7, 15, 15)), DateTime(2024, 7, 15, 12));
    TimeZone::SetFixedOffset(std::nullopt);
    EXPECT_EQ(TimeZone::OffsetAtLocal(DateTime(2024, 7, 15, 12)), 0);
}

}  // namespace
