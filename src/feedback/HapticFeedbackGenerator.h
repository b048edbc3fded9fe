#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "src/feedback/FeedbackType.h"

namespace Tilvane::HapticFeedback {

/// Turns a feedback kind into a vibration of the Android vibrator service, reached through the platform's
/// bridge to Android classes. Each kind is a fixed waveform; from API level 26 on it is played as a
/// VibrationEffect with amplitudes, below (and while the level is unknown, -1) through the legacy vibrate
/// calls without them. It does not look at the player's vibration setting: its callers do.
class HapticFeedbackGenerator {
public:
    /// Plays the kind's waveform; `defaultToRegularVibrate` is not used.
    static void Haptic(FeedbackType type, bool defaultToRegularVibrate);
    static void GenerateAndroidHapticFeedback(FeedbackType type, bool defaultToRegularVibrate);
    /// Reads the API level from the operating-system description (see ParseSdkVersion).
    static void InitHapticFeedbackGenerator();

    static void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                               int repeat);
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    static void AndroidVibrate(int64_t milliseconds);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    static void AndroidCancelVibrations();

    /// The API level an Android description carries right after its first hyphen: up to three characters
    /// there, read as a decimal number with blanks around it allowed. -1 without a hyphen or a number.
    static int ParseSdkVersion(const std::string& description);
    /// Forgets the set-up and the level, as at the start of a run (a test's new bridge).
    static void Reset();

    // Entry points of another platform; they have no effect here.
    static bool HapticsSupported() { return false; }
    static void InitHapticFeedback() {}
    static void ReleaseHapticFeedback() {}
    static void ReleaseHapticFeedbackGenerator() {}
    static void LightImpactHaptic() {}
    static void MediumImpactHaptic() {}
    static void HeavyImpactHaptic() {}
    static void SelectionHaptic() {}
    static void SuccessHaptic() {}
    static void WarningHaptic() {}
    static void FailureHaptic() {}
    static void GenerateiOSHapticFeedback(FeedbackType) {}
    static std::optional<std::string> iOSSDKVersion() { return std::nullopt; }

    static inline bool isHapticSupported = false;
    static inline int _sdkVersion = -1;
    static inline int64_t Duration_ImpactLight = 20;
    static inline int Amplitude_ImpactLight = 40;
    static inline std::vector<int64_t> Pattern_ImpactLight = {0, Duration_ImpactLight};
    static inline std::vector<int> LightImpactPatternAmplitude = {0, Amplitude_ImpactLight};
    static inline int64_t Duration_MediumImpact = 40;
    static inline int Amplitude_MediumImpact = 120;
    static inline std::vector<int64_t> Pattern_ImpactMedium = {0, Duration_MediumImpact};
    static inline std::vector<int> MediumImpactPatternAmplitude = {0, Amplitude_MediumImpact};
    static inline int64_t Duration_HeavyImpact = 80;
    static inline int Amplitude_HeavyImpact = 255;
    static inline std::vector<int64_t> Pattern_ImpactHeavy = {0, Duration_HeavyImpact};
    static inline std::vector<int> HeavyImpactPatternAmplitude = {0, Amplitude_HeavyImpact};
    static inline std::vector<int64_t> Pattern_Success = {0, Duration_ImpactLight, Duration_ImpactLight,
                                                          Duration_HeavyImpact};
    static inline std::vector<int> SuccessPatternAmplitude = {0, Amplitude_ImpactLight, 0,
                                                              Amplitude_HeavyImpact};
    static inline std::vector<int64_t> Pattern_Warning = {0, Duration_HeavyImpact, Duration_ImpactLight,
                                                          Duration_MediumImpact};
    static inline std::vector<int> WarningPatternAmplitude = {0, Amplitude_HeavyImpact, 0,
                                                              Amplitude_MediumImpact};
    static inline std::vector<int64_t> Pattern_Failure = {0,
                                                          Duration_MediumImpact,
                                                          Duration_ImpactLight,
                                                          Duration_MediumImpact,
                                                          Duration_ImpactLight,
                                                          Duration_HeavyImpact,
                                                          Duration_ImpactLight,
                                                          Duration_ImpactLight};
    static inline std::vector<int> FailurePatternAmplitude = {
        0, Amplitude_MediumImpact, 0, Amplitude_MediumImpact,
        0, Amplitude_HeavyImpact,  0, Amplitude_ImpactLight};
    static inline Engine::JavaObject PlayerClass;
    static inline Engine::JavaObject CurrentActivity;
    static inline Engine::JavaObject AndroidVibrator;
    static inline Engine::JavaObject VibrationEffectClass;
    static inline Engine::JavaObject VibrationEffect;
    static inline int DefaultAmplitude = 0;
    static inline Engine::JavaMethod AndroidVibrateMethodRawClass;
    static inline std::vector<Engine::JavaValue> AndroidVibrateMethodRawClassParameters;

    /// API level 26 and later play VibrationEffects.
    static constexpr int kFirstEffectLevel = 26;

private:
    /// Finds the activity, its vibrator and the direct vibrate(long) method, once.
    static void SetUp();
    static bool EffectsAvailable() { return _sdkVersion > kFirstEffectLevel - 1; }
    /// The android.os.VibrationEffect class, found on first need.
    static Engine::JavaObject EffectClass();
    /// A waveform: built as an effect with `effectArguments` from level 26, else the legacy
    /// vibrate(long[],int).
    static void PlayWaveform(const std::vector<int64_t>& pattern, int repeat,
                             const std::vector<Engine::JavaValue>& effectArguments);
    /// Keeps `effect` as the last one built (letting the one before go) and plays it.
    static void PlayEffect(const Engine::JavaValue& effect);
    static inline bool setUp_ = false;
};

}  // namespace Tilvane::HapticFeedback
