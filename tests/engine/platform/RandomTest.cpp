/*
 * Checks the seeded generator Prng and the shared source Random: repeatability, the edges of
 * ranges and an even spread. Integer ranges leave out their upper end, and an empty or reversed
 * range gives its lower argument. Seeds are fixed throughout, so the statistical checks give the
 * same result on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/platform/Random.h"

using Engine::Prng;
using Engine::Random;

namespace {

// The generator's published reference output for seed 42, stream 54.
TEST(PrngTest, MatchesTheReferenceSequence) {
    Prng generator(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(generator.NextUInt32(), value);
}

TEST(PrngTest, SameSeedRepeatsAndOtherSeedDiffers) {
    Prng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int value = a.Next(1000);
        EXPECT_EQ(value, b.Next(1000));
        // One differing draw in 100 is enough, since two seeds may agree on single values.
        differs = differs || value != c.Next(1000);
    }
    EXPECT_TRUE(differs);
}

TEST(PrngTest, RangeEdges) {
    Prng generator(1);
    // Each row is min, max and the one value allowed. With max left out, {0, 1} can only give 0,
    // while {5, 3} is reversed and falls back to min. The rows at INT_MAX and INT_MIN catch
    // overflow in the span.
    const std::tuple<int, int, int> fixed[] = {
        {5, 5, 5},
        {5, 3, 5},
        {0, 1, 0},
        {-1, 0, -1},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1},
        {INT_MIN, INT_MIN + 1, INT_MIN},
    };
    for (const auto& [min, max, only] : fixed) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(generator.Range(min, max), only) << min << ".." << max;
    }
    EXPECT_EQ(generator.Next(0), 0);
    EXPECT_EQ(generator.Next(-4), 0);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = generator.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The values -3 to 2 make six, and 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 1000; ++i) {
        const float value = generator.NextFloat();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

// With a span of 3 * 2^30, reducing a 32-bit draw by modulo would put half of all values in the
// lowest third; an unbiased draw puts a third there.
TEST(PrngTest, LargeRangesHaveNoModuloBias) {
    Prng generator(2024);
    constexpr int Draws = 30000;
    int lowThird = 0;
    for (int i = 0; i < Draws; ++i) {
        if (generator.Range(INT_MIN, 1 << 30) < INT_MIN + (1 << 30)) ++lowThird;
    }
    // The standard deviation of this share is about 0.003, so 0.02 leaves wide room for chance yet
    // is far from the 0.5 of a biased draw.
    EXPECT_NEAR(static_cast<double>(lowThird) / Draws, 1.0 / 3.0, 0.02);
}

TEST(RandomTest, SeedMakesTheSharedSourceRepeat) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 10)));
            values.push_back(Random::Value());
            values.push_back(Random::Range(-2.0f, 2.0f));
        }
        return values;
    };
    Random::Seed(12345);
    const auto first = draw();
    Random::Seed(12345);
    EXPECT_EQ(draw(), first);
    // Draws are stored in threes: an integer range, a unit value and a float range. Only the
    // integer's upper end is strictly excluded here.
    for (std::size_t i = 0; i < first.size(); i += 3) {
        EXPECT_GE(first[i], 0.0f);
        EXPECT_LT(first[i], 10.0f);
        EXPECT_GE(first[i + 1], 0.0f);
        EXPECT_LE(first[i + 1], 1.0f);
        EXPECT_GE(first[i + 2], -2.0f);
        EXPECT_LE(first[i + 2], 2.0f);
    }
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(4, -4), 4);
}

}  // namespace
