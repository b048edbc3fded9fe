#pragma once
#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace Engine {

/// The device's time zone: how far local time is ahead of UTC at a given moment, daylight saving
/// included. Tests may fix the offset so that what they store does not depend on the machine's zone.
class TimeZone {
public:
    /// Seconds local time is ahead of UTC at the local time `local`.
    static int64_t OffsetAtLocal(const DateTime& local);
    /// Seconds local time is ahead of UTC at the UTC time `utc`.
    static int64_t OffsetAtUtc(const DateTime& utc);
    static DateTime LocalToUtc(const DateTime& local);
    static DateTime UtcToLocal(const DateTime& utc);

    /// From here on every offset is `seconds` (nullopt: the system's zone again).
    static void SetFixedOffset(std::optional<int64_t> seconds);
};

}  // namespace Engine
