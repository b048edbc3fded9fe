/*
 * Checks which vibration calls the static haptic generator makes, by running it over a desktop
 * bridge that logs the Java calls and a vibrator that records what was played. OnLevel sets the
 * operating system text and has the generator read its API level from it; Played then clears the
 * records, plays one kind and returns what arrived. The generator, the text and the records are
 * shared by the whole process, so the fixture puts them back around each test. Within a test the
 * level must be set before the vibration it should affect.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/Vibrator.h"
#include "src/feedback/HapticFeedbackGenerator.h"

namespace Tilvane::HapticFeedback {
namespace {

using Engine::VibrationRecord;
using Kind = VibrationRecord::Kind;

// A fresh Android side for each test, and the generator as at the start of a run on a device.
class HapticFeedbackGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AndroidBridge::SetCurrent(&bridge);
        HapticFeedbackGenerator::Reset();
        Engine::Vibrator::ClearRecords();
    }
    // The current bridge is a pointer to a member of this fixture, so it is withdrawn before that
    // member is destroyed. The text goes back too, or a level set here would reach later tests in
    // the same process.
    void TearDown() override {
        Engine::AndroidBridge::SetCurrent(nullptr);
        HapticFeedbackGenerator::Reset();
        Engine::Application::SetOperatingSystem("");
        Engine::Vibrator::ClearRecords();
    }
    static void OnLevel(const std::string& description) {
        Engine::Application::SetOperatingSystem(description);
        HapticFeedbackGenerator::InitHapticFeedbackGenerator();
    }
    // Clearing first leaves just this kind's vibrations in the result, which is a copy and so
    // outlives the next clear.
    static std::vector<VibrationRecord> Played(FeedbackType type) {
        Engine::Vibrator::ClearRecords();
        HapticFeedbackGenerator::Haptic(type, false);
        return Engine::Vibrator::Records();
    }
    Engine::DesktopAndroidBridge bridge;
};

// The level is taken from a window of three characters after the hyphen: "API-30 (RP1A" gives "30
// ", whose blank does no harm, while "6.1.0-18-amd64" gives "18-", which is refused whole and not
// cut to 18.
TEST_F(HapticFeedbackGeneratorTest, ReadsTheApiLevelRightAfterTheFirstHyphen) {
    struct Case {
        const char* description;
        int level;
    };
    const Case cases[] = {
        {"Android OS 11 / API-30 (RP1A.200720.011/6969)", 30},
        {"Android OS 10 / API-29 (QKQ1)", 29},
        {"Android OS 7.1 / API-25", 25},
        {"Android OS / API-29", 29},   // ends within the three characters
        {"Android OS / API-29 ", 29},  // 2, 9 and a blank
        {"Android OS / API- 8", 8},    // a blank before
        {"Android OS / API-2", 2},
        {"Android OS / API-", -1},     // nothing after the hyphen
        {"Android OS / API-x29", -1},  // not a number
        {"Linux 6.1.0-18-amd64", -1},  // "18-"
        {"Linux 6.1.0", -1},           // no hyphen at all
        {"300 Linux", -1},             // no hyphen: nothing is read from the start either
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HapticFeedbackGenerator::ParseSdkVersion(c.description), c.level) << c.description;
    OnLevel("Android OS 11 / API-30 (RP1A)");
    EXPECT_EQ(HapticFeedbackGenerator::_sdkVersion, 30);
}

// Timings alternate between waiting and vibrating, beginning with a wait of 0, and the amplitudes
// pair with them by index. Success, {0, 20, 20, 80} with {0, 40, 0, 255}, is thus a weak 20 ms
// buzz, a silent 20 ms and a full 80 ms buzz.
TEST_F(HapticFeedbackGeneratorTest, FromLevel26EveryKindIsAWaveformEffectWithAmplitudesPlayedOnce) {
    struct Case {
        FeedbackType type;
        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
    };
    const Case cases[] = {
        {FeedbackType::LightImpact, {0, 20}, {0, 40}},
        {FeedbackType::MediumImpact, {0, 40}, {0, 120}},
        {FeedbackType::HeavyImpact, {0, 80}, {0, 255}},
        {FeedbackType::Success, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {FeedbackType::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}},
        {FeedbackType::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
    };
    OnLevel("Android OS 11 / API-30");
    for (const Case& c : cases) {
        std::vector<VibrationRecord> played = Played(c.type);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].call, "vibrate(VibrationEffect)");
        EXPECT_EQ(played[0].effect, "createWaveform(long[],int[],int)");
        EXPECT_EQ(played[0].timings, c.timings);
        EXPECT_EQ(played[0].amplitudes, c.amplitudes);
        EXPECT_EQ(played[0].repeat, -1);
    }
    // Each effect replaces the one before it; the bridge is not left holding them all.
    EXPECT_LE(bridge.LiveObjects(), 8u);
}

TEST_F(HapticFeedbackGeneratorTest, BelowLevel26AndBeforeTheLevelIsKnownTheLegacyCallDropsTheAmplitudes) {
    for (const char* description :
         {static_cast<const char*>("Android OS 7.1 / API-25"), static_cast<const char*>(nullptr)}) {
        if (description)
            OnLevel(description);
        else
            HapticFeedbackGenerator::Reset();  // -1 until the profile asks for the level
        std::vector<VibrationRecord> played = Played(FeedbackType::HeavyImpact);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].call, "vibrate(long[],int)");
        EXPECT_EQ(played[0].effect, "");
        EXPECT_EQ(played[0].timings, (std::vector<int64_t>{0, 80}));
        EXPECT_TRUE(played[0].amplitudes.empty());
        EXPECT_EQ(played[0].repeat, -1);
    }
}

TEST_F(HapticFeedbackGeneratorTest, SelectionIsAOneShotEffectFrom26AndTheDirectVibrateCallBelow) {
    OnLevel("Android OS 8.0 / API-26");
    std::vector<VibrationRecord> played = Played(FeedbackType::Selection);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].kind, Kind::OneShot);
    EXPECT_EQ(played[0].effect, "createOneShot(long,int)");
    EXPECT_EQ(played[0].milliseconds, 20);
    EXPECT_EQ(played[0].amplitude, 40);

    // No reset lies between the two levels, so this also shows that a second init replaces the
    // level read by the first.
    OnLevel("Android OS 7.0 / API-24");
    played = Played(FeedbackType::Selection);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].call, "vibrate(long)");
    EXPECT_EQ(played[0].milliseconds, 20);
    EXPECT_EQ(played[0].amplitude, Engine::Vibrator::DefaultAmplitude);
}

TEST_F(HapticFeedbackGeneratorTest, AnUnknownKindAsksForNothing) {
    OnLevel("Android OS 11 / API-30");
    EXPECT_TRUE(Played(static_cast<FeedbackType>(7)).empty());
    EXPECT_TRUE(Played(static_cast<FeedbackType>(-1)).empty());
}

// The log must match call for call. Lookups appear once although four requests are made, and the
// handles are numbered in the order they are given out: the vibrator is #3, the method ID 5, the
// two waveforms #7 and #8.
TEST_F(HapticFeedbackGeneratorTest, SetsUpOnceThroughThePlayerActivityAndItsVibratorService) {
    OnLevel("Android OS 11 / API-30");
    HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact, false);
    // A bare duration goes through the direct vibrate(long) method even at level 30, where a kind
    // or a pattern becomes an effect.
    HapticFeedbackGenerator::AndroidVibrate(15);
    HapticFeedbackGenerator::AndroidVibrate({0, 10, 10, 10}, 1);
    HapticFeedbackGenerator::AndroidCancelVibrations();
    const std::vector<std::string> expected = {
        "FindClass(\"org.tilvane.engine.Player\")",
        "org.tilvane.engine.Player.currentActivity",
        "android.app.Activity.getSystemService(\"vibrator\")",
        "GetObjectClass(#3)",
        "GetMethodID(android.os.Vibrator, \"vibrate\", \"(J)V\")",
        "FindClass(\"android.os.VibrationEffect\")",
        "android.os.VibrationEffect.createWaveform([0,20], [0,40], -1)",
        "android.os.Vibrator.vibrate(#7)",
        "CallVoidMethod(#3, 5, 15L)",
        "android.os.VibrationEffect.createWaveform([0,10,10,10], 1)",
        "android.os.Vibrator.vibrate(#8)",
        "android.os.Vibrator.cancel()",
    };
    EXPECT_EQ(bridge.Calls(), expected);
    const auto& records = Engine::Vibrator::Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].effect, "createWaveform(long[],int)");
    EXPECT_EQ(records[2].repeat, 1);
    EXPECT_EQ(records[3].kind, Kind::Cancel);
}

}  // namespace
}  // namespace Tilvane::HapticFeedback
