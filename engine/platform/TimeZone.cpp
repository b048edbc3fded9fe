/*
 * Converts date-times between local time and UTC with the C library's zone rules. A conversion
 * turns the DateTime into a time_t, asks localtime_r for the offset at that instant and shifts the
 * ticks by it. While a fixed offset is set, it replaces the whole lookup.
 */
#include "engine/platform/TimeZone.h"

#include <ctime>

namespace Engine {
namespace {

std::optional<int64_t>& FixedOffset() {
    static std::optional<int64_t> offset;
    return offset;
}

tm Broken(const DateTime& t) {
    tm parts{};
    parts.tm_year = t.Year() - 1900;
    parts.tm_mon = t.Month() - 1;
    parts.tm_mday = t.Day();
    parts.tm_hour = t.Hour();
    parts.tm_min = t.Minute();
    parts.tm_sec = t.Second();
    // -1 leaves it to mktime to decide whether daylight saving applies; 0 would make it read a
    // summer time as standard time.
    parts.tm_isdst = -1;
    return parts;
}

int64_t OffsetAt(time_t instant) {
    tm local{};
    if (localtime_r(&instant, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

int64_t TimeZone::OffsetAtLocal(const DateTime& local) {
    if (FixedOffset()) return *FixedOffset();
    tm parts = Broken(local);
    // mktime reads the parts as local time and settles daylight saving by itself.
    const time_t instant = mktime(&parts);
    return instant == static_cast<time_t>(-1) ? 0 : OffsetAt(instant);
}

int64_t TimeZone::OffsetAtUtc(const DateTime& utc) {
    if (FixedOffset()) return *FixedOffset();
    tm parts = Broken(utc);
    const time_t instant = timegm(&parts);
    return instant == static_cast<time_t>(-1) ? 0 : OffsetAt(instant);
}

// With an offset of 7200, local 12:00 becomes 10:00 UTC.
DateTime TimeZone::LocalToUtc(const DateTime& local) {
    return local.AddTicks(-OffsetAtLocal(local) * DateTime::TicksPerSecond);
}

DateTime TimeZone::UtcToLocal(const DateTime& utc) {
    return utc.AddTicks(OffsetAtUtc(utc) * DateTime::TicksPerSecond);
}

void TimeZone::SetFixedOffset(std::optional<int64_t> seconds) { FixedOffset() = seconds; }

}  // namespace Engine
