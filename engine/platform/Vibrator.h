#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// One request made of the vibrator.
struct VibrationRecord {
    enum class Kind { OneShot, Pattern, Cancel };
    Kind kind = Kind::OneShot;
    /// OneShot: how long.
    int64_t milliseconds = 0;
    /// Pattern: alternating off/on durations in milliseconds, starting with a pause.
    std::vector<int64_t> timings;
    /// Pattern: strength 0..255 (or -1 for the device default) per timing; empty = off/on alternation.
    std::vector<int> amplitudes;
    /// Pattern: index in timings to repeat from, -1 for no repetition.
    int repeat = -1;
};

/// The phone's vibrator service. Requests are checked, recorded (tests and the headless run read the
/// records) and passed to the handler the back end installs (the desktop maps them to game-controller
/// rumble). A refused request returns false and is neither recorded nor passed on.
class Vibrator {
public:
    static constexpr int DefaultAmplitude = -1;

    /// Whether the device can vibrate, as the back end reports it (false until it says so).
    static bool HasVibrator();
    static void SetHasVibrator(bool hasVibrator);

    /// Refused unless milliseconds > 0.
    static bool Vibrate(int64_t milliseconds);
    /// Refused when timings is empty or negative, when amplitudes is neither empty nor of the same
    /// length, when an amplitude is outside 0..255 and not DefaultAmplitude, or when repeat is not
    /// -1 or an index into timings.
    static bool VibratePattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);
    static void Cancel();

    static void SetHandler(std::function<void(const VibrationRecord&)> handler);
    static const std::vector<VibrationRecord>& Records();
    static void ClearRecords();
};

}  // namespace Engine
