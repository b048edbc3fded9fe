/*
 * Checks the calendar arithmetic of DateTime, which stores a moment as a count of 100 ns ticks
 * from midnight of 0001-01-01 up to the last tick of 9999. A table of known dates fixes the
 * absolute values, and a walk over every day then proves the conversions both ways. The remaining
 * tests cover leap years, text forms, arithmetic and the limits. Two policies run through them:
 * arithmetic and the constructor clamp to the range, while FromParts and the parsers return
 * nothing for bad input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/DateTime.h"

using Engine::DateTime;

namespace {

// One moment with its expected tick count and calendar fields; dayOfYear starts at 1. For
// 0004-02-29, three years of 365 days plus 59 days make 1154 days, times 864000000000 ticks a day
// gives 997056000000000.
struct KnownDate {
    int year, month, day, hour, minute, second;
    int64_t ticks;
    int dayOfYear, dayOfWeek;
};

// Tick values as the common ticks convention gives them; day of week 0 = Sunday.
const KnownDate KnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, 1, 1},
    {4, 2, 29, 0, 0, 0, 997056000000000, 60, 0},
    {1600, 12, 31, 0, 0, 0, 504910368000000000, 366, 0},
    {1900, 2, 28, 0, 0, 0, 599316192000000000, 59, 3},
    {1900, 3, 1, 0, 0, 0, 599317056000000000, 60, 4},
    {1970, 1, 1, 0, 0, 0, 621355968000000000, 1, 4},
    {2000, 1, 1, 0, 0, 0, 630822816000000000, 1, 6},
    {2000, 2, 29, 13, 45, 10, 630874287100000000, 60, 2},
    {2000, 12, 31, 23, 59, 59, 631139039990000000, 366, 0},
    {2023, 12, 31, 0, 0, 0, 638395776000000000, 365, 0},
    {2024, 2, 29, 0, 0, 0, 638447616000000000, 60, 4},
    {2100, 2, 28, 0, 0, 0, 662430528000000000, 59, 0},
    {2100, 3, 1, 0, 0, 0, 662431392000000000, 60, 1},
    {9999, 12, 31, 23, 59, 59, 3155378975990000000, 365, 5},
};

TEST(DateTimeTest, KnownDatesHaveTheirTicksAndCalendarFields) {
    for (const auto& d : KnownDates) {
        // Names the date in any failure below, since all rows share the same checks.
        SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day));
        const DateTime value(d.year, d.month, d.day, d.hour, d.minute, d.second);
        EXPECT_EQ(value.Ticks(), d.ticks);
        const DateTime back = DateTime::FromTicks(d.ticks);
        EXPECT_EQ(back.Year(), d.year);
        EXPECT_EQ(back.Month(), d.month);
        EXPECT_EQ(back.Day(), d.day);
        EXPECT_EQ(back.Hour(), d.hour);
        EXPECT_EQ(back.Minute(), d.minute);
        EXPECT_EQ(back.Second(), d.second);
        EXPECT_EQ(back.DayOfYear(), d.dayOfYear);
        EXPECT_EQ(back.DayOfWeek(), d.dayOfWeek);
    }
}

// Walks every day of the range, so that each month, year, century and 400-year boundary is crossed.
TEST(DateTimeTest, EveryDayOfTheRangeConvertsBothWays) {
    // Counts days since 0001-01-01 and is never reset; it steps together with the day in the
    // innermost loop.
    int64_t dayIndex = 0;
    for (int year = 1; year <= 9999; ++year) {
        int dayOfYear = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day, ++dayIndex) {
                ++dayOfYear;
                // One tick past midnight, so the fields must come out right for a time within the
                // day and not just for an exact multiple.
                const DateTime value = DateTime::FromTicks(dayIndex * DateTime::TicksPerDay + 1);
                const bool same = value.Year() == year && value.Month() == month && value.Day() == day &&
                                  value.DayOfYear() == dayOfYear &&
                                  DateTime(year, month, day).Ticks() == dayIndex * DateTime::TicksPerDay;
                // Stops at the first wrong day; one error in the arithmetic could otherwise be
                // reported for millions of days.
                ASSERT_TRUE(same) << year << "-" << month << "-" << day << " read as " << value.ToIso();
            }
        }
        ASSERT_EQ(dayOfYear, DateTime::IsLeapYear(year) ? 366 : 365) << year;
    }
    // After the loops dayIndex is the number of days in the range, 3652059, so one tick less than
    // that many days is the last valid tick.
    EXPECT_EQ(dayIndex * DateTime::TicksPerDay - 1, DateTime::MaxTicks);
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
    // Years divisible by 4 are leap, except centuries not divisible by 400: 1900 is not, 2000 is.
    const std::pair<int, bool> years[] = {{1, false},    {4, true},    {100, false},  {400, true},
                                          {1900, false}, {2000, true}, {2023, false}, {2024, true},
                                          {2100, false}, {2400, true}};
    for (const auto& [year, leap] : years) {
        EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28) << year;
    }
    // A month outside 1 to 12 has no days; no error is raised.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTimeTest, IsoTextRoundTripsAndInvalidTextIsRefused) {
    for (const char* text :
         {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T23:59:59", "1970-06-15T08:05:09"}) {
        const auto parsed = DateTime::ParseIso(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIso(), text);
    }
    EXPECT_EQ(DateTime::ParseIso("2000-02-29T13:45:10")->Ticks(), 630874287100000000);

    // These are dates that do not exist, times out of range and wrong shapes. "+024" has the right
    // length, but a number parser that takes a sign would read it as year 24.
    const char* refused[] = {
        "2023-02-29T00:00:00",
        "2024-02-30T00:00:00",
        "2024-04-31T00:00:00",
        "2024-13-01T00:00:00",
        "2024-00-10T00:00:00",
        "2024-01-00T00:00:00",
        "0000-12-31T00:00:00",
        "2024-01-01T24:00:00",
        "2024-01-01T23:60:00",
        "2024-01-01T23:59:60",
        "2024-01-01 12:00:00",
        "2024-1-01T12:00:00",
        "2024-01-01T12:00:00Z",
        "2024-01-01T12:00:0",
        "+024-01-01T12:00:00",
        "2024-01-01T12:00",
        "",
        "2024-01-01T1a:00:00",
        "2024/01/01T12:00:00",
        "2024-01-01T12:00:00.5",
    };
    for (const char* text : refused) EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTimeTest, ArithmeticCrossesDaysMonthsAndYears) {
    const DateTime feb28(2024, 2, 28, 12, 0, 0);
    EXPECT_EQ(feb28.AddDays(1).ToIso(), "2024-02-29T12:00:00");
    EXPECT_EQ(feb28.AddDays(2).ToIso(), "2024-03-01T12:00:00");
    EXPECT_EQ(feb28.AddSeconds(86400), feb28.AddDays(1));
    // Going back 36 hours from noon on the 28th ends at midnight at the start of the 27th.
    EXPECT_EQ(feb28.AddHours(-36).ToIso(), "2024-02-27T00:00:00");
    EXPECT_EQ(DateTime(2000, 1, 1).AddSeconds(-1).ToIso(), "1999-12-31T23:59:59");
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 30).AddMinutes(1).ToIso(), "2024-01-01T00:00:30");
    EXPECT_EQ(feb28.AddSeconds(0.25).Millisecond(), 250);
    // Adding NaN leaves the value as it was.
    EXPECT_EQ(feb28.AddSeconds(std::nan("")), feb28);

    // Two days and not one, because 2024 has a 29 February in between.
    EXPECT_DOUBLE_EQ(DateTime(2024, 3, 1).SecondsSince(DateTime(2024, 2, 28)), 2 * 86400.0);
    EXPECT_DOUBLE_EQ(DateTime(2024, 2, 28).SecondsSince(DateTime(2024, 3, 1)), -2 * 86400.0);
    EXPECT_EQ(feb28.Date().ToIso(), "2024-02-28T00:00:00");
    // 0.0000001 s is exactly one tick, the smallest step, and must not be rounded away.
    EXPECT_LT(feb28, feb28.AddSeconds(0.0000001));
    EXPECT_GT(feb28, feb28.Date());
}

TEST(DateTimeTest, ValuesStayInsideTheRange) {
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddDays(10).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime().AddSeconds(-1).Ticks(), 0);
    // This many seconds does not fit a 64-bit tick count, so the limit has to apply before any
    // conversion to an integer.
    EXPECT_EQ(DateTime().AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    // The constructor clamps each part, FromParts refuses.
    EXPECT_EQ(DateTime(2023, 2, 31, 25, 61, 99).ToIso(), "2023-02-28T23:59:59");
    // Year 0 is raised to 1 and month 13 lowered to 12, each part on its own without carrying into
    // the next.
    EXPECT_EQ(DateTime(0, 13, 1).ToIso(), "0001-12-01T00:00:00");
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
}

TEST(DateTimeTest, TicksTextRoundTripsAndBadTextIsRefused) {
    const DateTime value(2024, 5, 17, 9, 30, 0);
    EXPECT_EQ(value.ToTicksText(), "638515350000000000");
    EXPECT_EQ(DateTime::ParseTicksText(value.ToTicksText()), value);
    // The largest tick count that is accepted; the list below has the same number plus one.
    EXPECT_EQ(DateTime::ParseTicksText("3155378975999999999")->Ticks(), DateTime::MaxTicks);
    // The last two are too large for a signed 64-bit integer, so overflow must be noticed while
    // reading and not wrap to a valid value.
    for (const char* text :
         {"", "-1", "12a", " 5", "3155378976000000000", "99999999999999999999", "9223372036854775808"}) {
        EXPECT_FALSE(DateTime::ParseTicksText(text)) << text;
    }
}

}  // namespace
