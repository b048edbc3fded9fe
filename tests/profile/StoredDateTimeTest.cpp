/*
 * Checks how a date and time is turned into the text of one signed 64-bit number and back. The top
 * bit marks a local time, whose ticks are kept in UTC and converted to the device's zone on
 * reading. Text that does not hold exactly one such number in range gives no value.
 */
#include <gtest/gtest.h>

#include "engine/platform/TimeZone.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/StoredDateTime.h"
#include "tests/profile/TempPrefs.h"

namespace Tilvane::Testing {
namespace {

using Engine::DateTime;
using Engine::TimeZone;

class StoredDateTimeTest : public ::testing::Test {
protected:
    // A fixed zone makes the expected numbers independent of the machine; TearDown lifts it again
    // for other tests.
    void SetUp() override { TimeZone::SetFixedOffset(2 * 3600); }
    void TearDown() override { TimeZone::SetFixedOffset(std::nullopt); }
};

TEST_F(StoredDateTimeTest, ALocalTimeIsWrittenAsItsUtcTicksWithTheTopBitSet) {
    // 2024-05-01 12:00 at UTC+2 is 10:00 UTC: 638501544000000000 ticks, with bit 63 set.
    const std::string text = StoredDateTime::ToText(DateTime(2024, 5, 1, 12));
    // Setting bit 63 makes the signed number negative: 638501544000000000 - 9223372036854775808 =
    // -8584870492854775808.
    EXPECT_EQ(text, "-8584870492854775808");
    EXPECT_EQ(StoredDateTime::FromText(text), DateTime(2024, 5, 1, 12));
}

TEST_F(StoredDateTimeTest, AStoredInstantReadsInTheZoneTheDeviceIsInNow) {
    const std::string text = StoredDateTime::ToText(DateTime(2024, 5, 1, 12));
    TimeZone::SetFixedOffset(-4 * 3600);
    // The stored instant is 10:00 UTC, which is 06:00 four hours west.
    EXPECT_EQ(StoredDateTime::FromText(text), DateTime(2024, 5, 1, 6));
}

TEST_F(StoredDateTimeTest, ValuesWithoutTheLocalBitAreReadWithoutConversion) {
    const int64_t ticks = DateTime(2024, 5, 1, 12).Ticks();
    EXPECT_EQ(StoredDateTime::FromText(std::to_string(ticks)), DateTime(2024, 5, 1, 12))
        << "unspecified kind";
    // Bit 62 is masked off before the ticks are used, and the time stays 12:00 rather than moving
    // by the two hours of the zone.
    EXPECT_EQ(StoredDateTime::FromText(std::to_string(ticks | (int64_t{1} << 62))), DateTime(2024, 5, 1, 12))
        << "UTC kind";
}

TEST_F(StoredDateTimeTest, TextsThatAreNotOneDateTimeInRangeReadAsNothing) {
    const char* texts[] = {"",
                           "abc",
                           "12x",
                           " 638501616000000000",
                           "638501616000000000 ",
                           "+638501616000000000",
                           "99999999999999999999",
                           "-99999999999999999999",
                           "3155378976000000000",
                           "1.5"};
    for (const char* text : texts) EXPECT_FALSE(StoredDateTime::FromText(text)) << '"' << text << '"';
}

TEST_F(StoredDateTimeTest, AnAbsentOrDamagedKeyReadsAsNoDate) {
    TempPrefs prefs;
    EXPECT_FALSE(StoredDateTime::Read("lastPauseTime"));
    Engine::PlayerPrefs::SetString("lastPauseTime", "yesterday");
    EXPECT_FALSE(StoredDateTime::Read("lastPauseTime"));
    // Writing replaces the damaged text, and the leap day comes back to the second.
    StoredDateTime::Write("lastPauseTime", DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(StoredDateTime::Read("lastPauseTime"), DateTime(2024, 2, 29, 23, 59, 59));
}

}  // namespace
}  // namespace Tilvane::Testing
