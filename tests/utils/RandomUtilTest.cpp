/*
 * Checks that random draws without repeats stay inside a range whose end is excluded, and that
 * impossible requests shrink to a shorter or empty result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "src/utils/RandomUtil.h"

namespace {

using Tilvane::Utils::RandomUtil;

TEST(RandomUtilTest, GivesDistinctNumbersFromTheHalfOpenRange) {
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> numbers = RandomUtil::GetNonRepeatingRandomNumbers(0, 5, 3);
        ASSERT_EQ(numbers.size(), 3u);
        // A set drops duplicates, so a size of 3 means three different numbers.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u);
        for (int n : numbers) {
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 4);
        }
    }
    // Drawing all five values of the range leaves one possible set; sorting removes the random
    // order so it can be compared exactly.
    std::vector<int> all = RandomUtil::GetNonRepeatingRandomNumbers(-2, 3, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomUtilTest, CountsBeyondTheRangeAreCutToWhatExists) {
    EXPECT_EQ(RandomUtil::GetNonRepeatingRandomNumbers(0, 4, 10).size(), 4u);
    EXPECT_TRUE(RandomUtil::GetNonRepeatingRandomNumbers(5, 5, 3).empty());
    // A start above the end counts as an empty range.
    EXPECT_TRUE(RandomUtil::GetNonRepeatingRandomNumbers(5, 0, 3).empty());
    EXPECT_TRUE(RandomUtil::GetNonRepeatingRandomNumbers(0, 5, 0).empty());
    EXPECT_TRUE(RandomUtil::GetNonRepeatingRandomNumbers(0, 5, -1).empty());
}

}  // namespace
