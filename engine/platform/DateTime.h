#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local date and time without a time zone, in the proleptic Gregorian calendar from
/// 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999. It is a count of 100 ns ticks since the
/// start of that range, which is how it is stored (as decimal text). Arithmetic saturates at the
/// ends of the range.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    /// 0001-01-01T00:00:00.
    constexpr DateTime() = default;
    /// Out-of-range parts are clamped to the nearest valid value (month 13 -> 12, 31 April -> 30 April);
    /// use FromParts() to have them refused instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Clamped to the range.
    static DateTime FromTicks(int64_t ticks);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    static bool IsLeapYear(int year);
    /// 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    /// The same day at midnight.
    DateTime Date() const;

    DateTime AddTicks(int64_t ticks) const;
    /// Rounded to the nearest tick; a non-finite amount leaves the value unchanged (NaN) or saturates.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    /// Seconds from `earlier` to this value (negative when this one is earlier).
    double SecondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;

    /// Exactly "YYYY-MM-DDTHH:MM:SS" with every field in range (no zone, no fraction).
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS"; the fraction of a second is dropped.
    std::string ToIso() const;

    /// The tick count as decimal text, and back: only digits, within the range.
    std::string ToTicksText() const { return std::to_string(ticks_); }
    static std::optional<DateTime> ParseTicksText(std::string_view text);

private:
    struct Civil {
        int year, month, day, dayOfYear;
    };
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    static int64_t DaysFromCivil(int year, int month, int day);
    Civil ToCivil() const;

    int64_t ticks_ = 0;
};

}  // namespace Engine
