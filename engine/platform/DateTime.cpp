/*
 * Converts between calendar fields and a single count of 100 ns ticks. Constructors and parsers
 * bring or check their input into 0..MaxTicks before storing it, so the readers can divide without
 * handling negative values. Date fields go through ToCivil(), while time fields come straight from
 * the tick count. Arithmetic ends in AddTicks(), which does the saturating.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

// Row 1 is for leap years. Entry m - 1 holds the days before month m, and the last entry is the
// year's length, which December needs and which ends the month search in ToCivil().
constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
// 400 years are one day longer than four times 36,524, and a plain century is one day shorter than
// 25 times 1,461.
constexpr int64_t DaysPer400Years = 146'097;
constexpr int64_t DaysPer100Years = 36'524;
constexpr int64_t DaysPer4Years = 1'461;

int64_t Saturate(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// Reads exactly `width` digits at `position`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t position, std::size_t width) {
    int value = 0;
    // No bounds check is made here, so the caller must know that the text is long enough;
    // ParseIso() checks its length first.
    for (std::size_t i = position; i < position + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    // Keeps both table indexes below in range; month 0 would read entry -1.
    if (month < 1 || month > 12) return 0;
    const auto& table = DaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    // Counts the whole years before this one and their leap days. For 2024-03-01, y is 2023:
    // 738,395 + 505 - 20 + 5, plus 60 days before March, gives day 738,945 counted from 0. The
    // month must already be 1 to 12, as it indexes the table.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day -
           1;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Year and month are clamped before the day because the day's limit depends on both: 31
    // February 2023 becomes the 28th.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int64_t seconds = static_cast<int64_t>(std::clamp(hour, 0, 23)) * 3600 +
                            std::clamp(minute, 0, 59) * 60 + std::clamp(second, 0, 59);
    ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + seconds * TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime(Saturate(ticks)); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth() is asked, and once all tests pass the constructor
    // has nothing left to clamp.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

DateTime::Civil DateTime::ToCivil() const {
    int64_t n = ticks_ / TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // Day 146,096 shows both caps: 146,096 / 36,524 is 4, held to 3, leaving 36,524. That gives y4
    // = 24 and 1,460 days left, whose quotient 4 is again held to 3. The result is day 366 of year
    // 400, not a day in year 401.
    const int64_t y100 = std::min<int64_t>(n / DaysPer100Years, 3);  // the 400th year's last day
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    const int64_t y1 = std::min<int64_t>(n / 365, 3);  // a leap year's last day
    n -= y1 * 365;
    Civil civil{};
    civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    civil.dayOfYear = static_cast<int>(n) + 1;
    const auto& table = DaysBeforeMonth[IsLeapYear(civil.year) ? 1 : 0];
    // Here n is the day of the year counted from 0. In a leap year n = 60 passes 31 and 60, so it
    // stops at month 3, day 1.
    civil.month = 1;
    while (n >= table[civil.month]) ++civil.month;
    civil.day = static_cast<int>(n - table[civil.month - 1]) + 1;
    return civil;
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::DayOfYear() const { return ToCivil().dayOfYear; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Comparing with the room left avoids an addition that could overflow. Negating ticks_ below
    // is fine because it is never negative.
    if (ticks > 0 && ticks > MaxTicks - ticks_) return DateTime(MaxTicks);
    if (ticks < 0 && ticks < -ticks_) return DateTime(0);
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double ticks = seconds * static_cast<double>(TicksPerSecond);
    // Limits are tested before llround(), whose result is unspecified when the value does not fit.
    // Infinities end here too, and AddTicks() then saturates from whatever the current value is.
    if (ticks >= static_cast<double>(MaxTicks)) return AddTicks(MaxTicks);
    if (ticks <= -static_cast<double>(MaxTicks)) return AddTicks(-MaxTicks);
    return AddTicks(std::llround(ticks));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // The subtraction cannot overflow, as both counts lie in 0..MaxTicks. Gaps above 2^53 ticks,
    // about 28 years, may lose single ticks in the double.
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The length test comes first, so the fixed positions read here and by Digits() exist.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int parts[6] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                          Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    for (int part : parts) {
        if (part < 0) return std::nullopt;
    }
    // FromParts() refuses dates that are well formed but do not exist, such as 2023-02-29.
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

std::string DateTime::ToIso() const {
    const Civil civil = ToCivil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", civil.year, civil.month, civil.day,
                  Hour(), Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::ParseTicksText(std::string_view text) {
    // MaxTicks has 19 digits, so longer text is refused even if it only has extra leading zeros.
    if (text.empty() || text.size() > 19) return std::nullopt;
    int64_t ticks = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tested before multiplying, so ticks * 10 + digit can neither pass MaxTicks nor overflow.
        if (ticks > (MaxTicks - digit) / 10) return std::nullopt;
        ticks = ticks * 10 + digit;
    }
    return DateTime(ticks);
}

}  // namespace Engine
