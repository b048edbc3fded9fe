/*
 * Converts date-times to and from a 64-bit number kept as decimal text in the preferences. Write
 * passes through ToText and ToBinary, and Read returns through FromText and FromBinary. A missing
 * key, malformed text or an out-of-range value comes back as nothing, which callers have to
 * handle.
 */
#include "src/profile/StoredDateTime.h"

#include <charconv>

#include "engine/platform/TimeZone.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tilvane {

namespace {

constexpr uint64_t kLocalBit = 1ULL << 63;
constexpr uint64_t kTicksMask = (1ULL << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

}  // namespace

int64_t StoredDateTime::ToBinary(const Engine::DateTime& local) {
    // In a zone two hours ahead of UTC, 12:00 local is stored as 10:00; reading adds the offset of
    // the zone the device is in by then.
    int64_t utc = local.Ticks() - Engine::TimeZone::OffsetAtLocal(local) * Engine::DateTime::TicksPerSecond;
    // Just after the calendar's start the instant in UTC can lie before it; it wraps below the kind bits.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalBit);
}

std::optional<Engine::DateTime> StoredDateTime::FromBinary(int64_t value) {
    const uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalBit) {
        // Undoes the wrap made in ToBinary: one hour before the calendar's start is stored as the
        // ceiling less one hour and becomes minus one hour again. The offset added below can then
        // bring it back into range.
        if (ticks > kTicksCeiling - Engine::DateTime::TicksPerDay) ticks -= kTicksCeiling;
        const Engine::DateTime utc = Engine::DateTime::FromTicks(ticks);
        ticks += Engine::TimeZone::OffsetAtUtc(utc) * Engine::DateTime::TicksPerSecond;
    }
    // Checked after the zone shift, because the offset can carry a value across either end of the
    // calendar.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) return std::nullopt;
    return Engine::DateTime::FromTicks(ticks);
}

std::string StoredDateTime::ToText(const Engine::DateTime& local) { return std::to_string(ToBinary(local)); }

std::optional<Engine::DateTime> StoredDateTime::FromText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is not part of the number, so "12x" yields 12 with
    // `at` short of the end and is refused. A number too large for 64 bits is refused through
    // `error`.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return FromBinary(value);
}

std::optional<Engine::DateTime> StoredDateTime::Read(const std::string& key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return FromText(Engine::PlayerPrefs::GetString(key));
}

void StoredDateTime::Write(const std::string& key, const Engine::DateTime& local) {
    Engine::PlayerPrefs::SetString(key, ToText(local));
}

}  // namespace Tilvane
