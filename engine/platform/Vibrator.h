#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// One request made of the vibrator.
struct VibrationRecord {
    enum class Kind { OneShot, Pattern, Cancel };
    Kind kind = Kind::OneShot;
    /// OneShot: how long.
    int64_t milliseconds = 0;
    /// OneShot: strength 1..255, or -1 for the device default.
    int amplitude = -1;
    /// Pattern: alternating off/on durations in milliseconds, starting with a pause.
    std::vector<int64_t> timings;
    /// Pattern: strength 0..255 (or -1 for the device default) per timing; empty = off/on alternation.
    std::vector<int> amplitudes;
    /// Pattern: index in timings to repeat from, -1 for no repetition.
    int repeat = -1;
    /// The vibrator call that made the request, in Android's words ("vibrate(long[],int)"); "" when the
    /// request came straight to this class.
    std::string call;
    /// For "vibrate(VibrationEffect)": how the effect was built ("createWaveform(long[],int[],int)").
    std::string effect;
};

/// The phone's vibrator service. Requests are checked, recorded (tests and the headless run read the
/// records) and passed to the handler the back end installs (the desktop maps them to game-controller
/// rumble). A refused request returns false and is neither recorded nor passed on.
class Vibrator {
public:
    static constexpr int DefaultAmplitude = -1;
    /// Records kept when nobody reads them (a window run without a script): when there are this many, the
    /// older half goes.
    static constexpr size_t MaxRecords = 4096;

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
    /// Any request, checked by its kind as above; a one-shot's amplitude must be 1..255 or DefaultAmplitude.
    static bool Request(VibrationRecord record);
    /// Whether Request would take `record`.
    static bool Accepts(const VibrationRecord& record);

    static void SetHandler(std::function<void(const VibrationRecord&)> handler);
    static const std::vector<VibrationRecord>& Records();
    static void ClearRecords();
};

}  // namespace Engine
