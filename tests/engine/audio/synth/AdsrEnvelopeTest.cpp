/*
 * Samples an envelope at chosen times to check its shape, both for a long note and for notes
 * released before they reach the sustain level.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/AdsrEnvelope.h"

namespace EngineTests {
namespace {

using Engine::AdsrEnvelope;

TEST(AdsrEnvelopeTest, RisesFallsToSustainAndReleasesToSilence) {
    // The fields are attack, decay, sustain level and release; all but the level are in seconds.
    const AdsrEnvelope e{0.01f, 0.1f, 0.5f, 0.2f};
    const float hold = 0.5f;
    EXPECT_FLOAT_EQ(e.LevelAt(0, hold), 0);
    EXPECT_NEAR(e.LevelAt(0.005f, hold), 0.5f, 1e-4);
    EXPECT_NEAR(e.LevelAt(0.01f, hold), 1.0f, 1e-4);
    EXPECT_GT(e.LevelAt(0.06f, hold), 0.5f);
    EXPECT_LT(e.LevelAt(0.06f, hold), 1.0f);
    EXPECT_NEAR(e.LevelAt(0.3f, hold), 0.5f, 1e-4);
    // The release falls as a square: 0.5 × 0.5² = 0.125, where a straight line would give 0.25.
    EXPECT_NEAR(e.LevelAt(0.6f, hold), 0.125f, 1e-4) << "halfway through the release";
    EXPECT_FLOAT_EQ(e.LevelAt(0.7f, hold), 0);
    EXPECT_FLOAT_EQ(e.LevelAt(-0.1f, hold), 0);
    EXPECT_FLOAT_EQ(e.Length(hold), 0.7f);
}

TEST(AdsrEnvelopeTest, ANoteLetGoEarlyReleasesFromWhereItGot) {
    const AdsrEnvelope e{0.1f, 0.1f, 0.5f, 0.1f};
    // One note ends halfway up the attack, the other during the decay.
    for (float hold : {0.05f, 0.15f}) {
        EXPECT_NEAR(e.LevelAt(hold - 1e-4f, hold), e.LevelAt(hold + 1e-4f, hold), 0.01f)
            << "no jump at " << hold;
    }
    EXPECT_LT(e.LevelAt(0.06f, 0.05f), 0.5f) << "released during the attack, it never reaches full level";
}

}  // namespace
}  // namespace EngineTests
