#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace Tilvane {

/// Date-times as the preferences store keeps them: the decimal text of a signed 64-bit value. A local time
/// is written as its instant in UTC ticks with the top bit set (so the text is negative) and read back in
/// the device's current zone; a value without the top bit holds ticks in bits 0 to 61 and a kind in bits 62
/// and 63 (unspecified or UTC) and is read as it is.
///
///     StoredDateTime::Write("lastPauseTime", Engine::Clock::Now());
///     std::optional<Engine::DateTime> paused = StoredDateTime::Read("lastPauseTime");
class StoredDateTime {
public:
    static int64_t ToBinary(const Engine::DateTime& local);
    /// Nothing for a value outside the calendar's range.
    static std::optional<Engine::DateTime> FromBinary(int64_t value);
    static std::string ToText(const Engine::DateTime& local);
    /// Nothing unless the whole text is one signed decimal number of a date-time in range.
    static std::optional<Engine::DateTime> FromText(std::string_view text);

    /// The date-time stored under `key`; nothing when the key is absent or its text does not read, so a
    /// damaged value counts as no value.
    static std::optional<Engine::DateTime> Read(const std::string& key);
    static void Write(const std::string& key, const Engine::DateTime& local);
};

}  // namespace Tilvane
