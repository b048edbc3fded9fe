/*
 * Checks that accepted vibration requests are recorded in order and handed to the handler, and
 * that invalid ones reach neither. Records, handler and the availability flag are static state of
 * Vibrator shared by the tests, so each test must leave them as it found them.
 */
#include <gtest/gtest.h>

#include "engine/platform/Vibrator.h"

using Engine::VibrationRecord;
using Engine::Vibrator;

namespace {

class VibratorTest : public ::testing::Test {
protected:
    void SetUp() override { Vibrator::ClearRecords(); }
    void TearDown() override {
        // The handlers set below capture locals of the test body by reference, so none may stay
        // installed once that body has returned.
        Vibrator::SetHandler(nullptr);
        Vibrator::ClearRecords();
    }
};

TEST_F(VibratorTest, RequestsAreRecordedAndPassedToTheHandler) {
    std::vector<VibrationRecord::Kind> handled;
    Vibrator::SetHandler([&](const VibrationRecord& record) { handled.push_back(record.kind); });

    EXPECT_TRUE(Vibrator::Vibrate(40));
    // Timings and amplitudes pair up by index. A repeat of -1 means no repetition; otherwise it is
    // the index to repeat from.
    EXPECT_TRUE(Vibrator::VibratePattern({0, 30, 60, 30}, {0, 255, 0, Vibrator::DefaultAmplitude}, -1));
    // An empty amplitude list is accepted with any number of timings.
    EXPECT_TRUE(Vibrator::VibratePattern({100, 50}, {}, 0));
    Vibrator::Cancel();

    const auto& records = Vibrator::Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, VibrationRecord::Kind::OneShot);
    EXPECT_EQ(records[0].milliseconds, 40);
    EXPECT_EQ(records[1].kind, VibrationRecord::Kind::Pattern);
    EXPECT_EQ(records[1].timings, (std::vector<int64_t>{0, 30, 60, 30}));
    EXPECT_EQ(records[1].amplitudes, (std::vector<int>{0, 255, 0, -1}));
    EXPECT_EQ(records[1].repeat, -1);
    EXPECT_EQ(records[2].repeat, 0);
    EXPECT_EQ(records[3].kind, VibrationRecord::Kind::Cancel);
    EXPECT_EQ(handled, (std::vector<VibrationRecord::Kind>{
                           VibrationRecord::Kind::OneShot, VibrationRecord::Kind::Pattern,
                           VibrationRecord::Kind::Pattern, VibrationRecord::Kind::Cancel}));
}

TEST_F(VibratorTest, InvalidRequestsAreRefusedAndNotPassedOn) {
    int handled = 0;
    Vibrator::SetHandler([&](const VibrationRecord&) { ++handled; });
    // Each call breaks one rule: a duration must be positive, a pattern needs timings and none may
    // be negative, amplitudes must match the timings in number and lie between -1 and 255, and
    // repeat must be -1 or an index. With two timings, 2 is already past the end.
    EXPECT_FALSE(Vibrator::Vibrate(0));
    EXPECT_FALSE(Vibrator::Vibrate(-10));
    EXPECT_FALSE(Vibrator::VibratePattern({}, {}, -1));
    EXPECT_FALSE(Vibrator::VibratePattern({10, -1}, {}, -1));
    EXPECT_FALSE(Vibrator::VibratePattern({10, 20}, {255}, -1));
    EXPECT_FALSE(Vibrator::VibratePattern({10, 20}, {0, 256}, -1));
    EXPECT_FALSE(Vibrator::VibratePattern({10, 20}, {0, -2}, -1));
    EXPECT_FALSE(Vibrator::VibratePattern({10, 20}, {}, 2));
    EXPECT_FALSE(Vibrator::VibratePattern({10, 20}, {}, -2));
    EXPECT_TRUE(Vibrator::Records().empty());
    EXPECT_EQ(handled, 0);
}

TEST_F(VibratorTest, AvailabilityIsWhatTheBackEndReports) {
    EXPECT_FALSE(Vibrator::HasVibrator());
    Vibrator::SetHasVibrator(true);
    EXPECT_TRUE(Vibrator::HasVibrator());
    // TearDown() does not reset this flag, so the test does.
    Vibrator::SetHasVibrator(false);
}

}  // namespace
