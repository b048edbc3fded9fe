/*
 * Plays feedback kinds on Android through cached handles to the vibrator and its classes.
 * InitHapticFeedbackGenerator reads the API level, and each play call then picks between a
 * VibrationEffect and the legacy vibrate call. Every play path runs SetUp first, so a vibration
 * before the initialisation still works, but in the legacy way, as the level is still -1. All
 * state is static and without a lock.
 */
#include "src/feedback/HapticFeedbackGenerator.h"

#include <cctype>
#include <charconv>

#include "engine/platform/Application.h"

namespace Tilvane::HapticFeedback {

namespace {

constexpr const char* kVibrationEffectClass = "android.os.VibrationEffect";

// The current bridge is asked for on every use, but the handles cached below come from the bridge
// of their time, so a change of bridge needs Reset.
Engine::AndroidBridge& Bridge() { return Engine::AndroidBridge::Current(); }

// A value holding anything but an object gives an empty handle instead of throwing.
Engine::JavaObject ObjectOf(const Engine::JavaValue& value) {
    const auto* object = std::get_if<Engine::JavaObject>(&value);
    return object ? *object : Engine::JavaObject{};
}

std::vector<int32_t> Ints(const std::vector<int>& values) { return {values.begin(), values.end()}; }

}  // namespace

void HapticFeedbackGenerator::SetUp() {
    if (setUp_) return;
    // Set before the lookups, so they run once even if one finds nothing; only Reset allows
    // another try.
    setUp_ = true;
    Engine::AndroidBridge& bridge = Bridge();
    PlayerClass = bridge.FindClass(Engine::AndroidBridge::PlayerClass);
    CurrentActivity = bridge.GetStaticObjectField(PlayerClass, "currentActivity");
    AndroidVibrator = ObjectOf(bridge.Call(CurrentActivity, "getSystemService", {std::string("vibrator")}));
    // The signature (J)V means one Java long and no result, so the argument must be an int64_t.
    AndroidVibrateMethodRawClass =
        bridge.GetMethodID(bridge.GetObjectClass(AndroidVibrator), "vibrate", "(J)V");
    AndroidVibrateMethodRawClassParameters.assign(1, Engine::JavaValue{});
}

void HapticFeedbackGenerator::Reset() {
    setUp_ = false;
    _sdkVersion = -1;
    PlayerClass = CurrentActivity = AndroidVibrator = VibrationEffectClass = VibrationEffect = {};
    AndroidVibrateMethodRawClass = {};
    AndroidVibrateMethodRawClassParameters.clear();
}

// For "API-33 (x)" the three characters are "33 ", which trim to 33. "API-9" gives 9, while "a-3b"
// gives -1 because the b is left over.
int HapticFeedbackGenerator::ParseSdkVersion(const std::string& description) {
    const size_t hyphen = description.find('-');
    if (hyphen == std::string::npos) return -1;
    // The description may end within the three characters.
    std::string_view digits = std::string_view(description).substr(hyphen + 1, 3);
    // The cast matters: isspace is undefined for a negative char.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is taken off here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int level = -1;
    auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size()) return -1;
    return level;
}

void HapticFeedbackGenerator::InitHapticFeedbackGenerator() {
    SetUp();
    _sdkVersion = ParseSdkVersion(Engine::Application::OperatingSystem());
}

void HapticFeedbackGenerator::Haptic(FeedbackType type, bool) { GenerateAndroidHapticFeedback(type, false); }

// Patterns alternate waiting and vibrating times in milliseconds, starting with a wait, and each
// amplitude belongs to the time at the same index. Success is {0, 20, 20, 80} with {0, 40, 0,
// 255}: 20 ms at 40, a 20 ms gap, then 80 ms at full strength. The -1 means no repeat.
void HapticFeedbackGenerator::GenerateAndroidHapticFeedback(FeedbackType type, bool) {
    switch (type) {
        case FeedbackType::LightImpact:
            return AndroidVibrate(Pattern_ImpactLight, LightImpactPatternAmplitude, -1);
        case FeedbackType::MediumImpact:
            return AndroidVibrate(Pattern_ImpactMedium, MediumImpactPatternAmplitude, -1);
        case FeedbackType::HeavyImpact:
            return AndroidVibrate(Pattern_ImpactHeavy, HeavyImpactPatternAmplitude, -1);
        case FeedbackType::Selection:
            // The one kind played as a single pulse: 20 ms at amplitude 40, or a plain 20 ms below
            // level 26.
            return AndroidVibrate(Duration_ImpactLight, Amplitude_ImpactLight);
        case FeedbackType::Success:
            return AndroidVibrate(Pattern_Success, SuccessPatternAmplitude, -1);
        case FeedbackType::Warning:
            return AndroidVibrate(Pattern_Warning, WarningPatternAmplitude, -1);
        case FeedbackType::Failure:
            return AndroidVibrate(Pattern_Failure, FailurePatternAmplitude, -1);
    }
    // Any other value asks for nothing.
}

Engine::JavaObject HapticFeedbackGenerator::EffectClass() {
    if (!VibrationEffectClass) VibrationEffectClass = Bridge().FindClass(kVibrationEffectClass);
    return VibrationEffectClass;
}

void HapticFeedbackGenerator::PlayEffect(const Engine::JavaValue& effect) {
    Engine::AndroidBridge& bridge = Bridge();
    // The old handle is released before it is overwritten, since nothing else here keeps it.
    if (VibrationEffect) bridge.Release(VibrationEffect);
    VibrationEffect = ObjectOf(effect);
    bridge.Call(AndroidVibrator, "vibrate", {VibrationEffect});
}

void HapticFeedbackGenerator::AndroidVibrate(const std::vector<int64_t>& pattern,
                                             const std::vector<int>& amplitudes, int repeat) {
    // The amplitudes travel only in the effect's arguments, so the legacy call drops them and
    // keeps the rhythm. Android requires both lists to have the same length.
    PlayWaveform(pattern, repeat, {pattern, Ints(amplitudes), int32_t{repeat}});
}

void HapticFeedbackGenerator::AndroidVibrate(int64_t milliseconds, int amplitude) {
    SetUp();
    if (!EffectsAvailable()) return AndroidVibrate(milliseconds);
    PlayEffect(Bridge().CallStatic(EffectClass(), "createOneShot", {milliseconds, int32_t{amplitude}}));
}

void HapticFeedbackGenerator::AndroidVibrate(int64_t milliseconds) {
    SetUp();
    // The argument list is reused, with its single slot rewritten for each call.
    AndroidVibrateMethodRawClassParameters.assign(1, Engine::JavaValue{milliseconds});
    Bridge().CallVoidMethod(AndroidVibrator, AndroidVibrateMethodRawClass,
                            AndroidVibrateMethodRawClassParameters);
}

void HapticFeedbackGenerator::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat) {
    PlayWaveform(pattern, repeat, {pattern, int32_t{repeat}});
}

void HapticFeedbackGenerator::PlayWaveform(const std::vector<int64_t>& pattern, int repeat,
                                           const std::vector<Engine::JavaValue>& effectArguments) {
    SetUp();
    if (!EffectsAvailable()) {
        Bridge().Call(AndroidVibrator, "vibrate", {pattern, int32_t{repeat}});
        return;
    }
    PlayEffect(Bridge().CallStatic(EffectClass(), "createWaveform", effectArguments));
}

void HapticFeedbackGenerator::AndroidCancelVibrations() {
    SetUp();
    Bridge().Call(AndroidVibrator, "cancel", {});
}

}  // namespace Tilvane::HapticFeedback
