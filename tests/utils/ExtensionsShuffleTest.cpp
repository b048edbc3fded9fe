/*
 * Tests Shuffle with a generator handed in and without one, where the order depends on the clock's
 * tick. Fixed seeds make the short-list and distribution cases repeatable, while the fixture holds
 * the clock on simulated time so that consecutive shuffles see the same tick. The clock mode is
 * static state, so the fixture restores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "src/utils/Extensions.h"

namespace {

using Tilvane::Utils::Extensions;

// Shuffles within one test see a simulated tick that only moves when the test moves it.
class ExtensionsShuffleTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be read before the switches below, or TearDown would restore the wrong mode.
        wasReal_ = Engine::Clock::FollowsRealClock();
        Engine::Clock::SetFollowsRealClock(true);
        Engine::Clock::SetFollowsRealClock(false);
    }
    void TearDown() override { Engine::Clock::SetFollowsRealClock(wasReal_); }

private:
    bool wasReal_ = true;
};

TEST(ExtensionsShuffleTest, ListsOfNoneOrOneElementStayAndDrawNothing) {
    // Both generators start from the same seed, so equal next numbers at the end prove that the
    // shuffles drew nothing.
    Engine::Prng rng(42), untouched(42);
    std::vector<int> empty;
    Extensions::Shuffle(empty, rng);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"only"};
    Extensions::Shuffle(one, rng);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
    EXPECT_EQ(rng.NextUInt32(), untouched.NextUInt32());
}

TEST(ExtensionsShuffleTest, ResultIsAPermutationForAnyIndexableContainer) {
    std::vector<int> numbers(50);
    std::iota(numbers.begin(), numbers.end(), 0);
    auto vectorCopy = numbers;
    // With no generator given the order is not fixed, so only the set of elements is checked; even
    // an unchanged order would be valid.
    Extensions::Shuffle(vectorCopy);
    EXPECT_TRUE(std::is_permutation(vectorCopy.begin(), vectorCopy.end(), numbers.begin(), numbers.end()));

    std::deque<int> deque(numbers.begin(), numbers.end());
    Extensions::Shuffle(deque);
    EXPECT_TRUE(std::is_permutation(deque.begin(), deque.end(), numbers.begin(), numbers.end()));

    std::array<char, 6> letters{'a', 'b', 'c', 'd', 'e', 'f'};
    const auto original = letters;
    Extensions::Shuffle(letters);
    EXPECT_TRUE(std::is_permutation(letters.begin(), letters.end(), original.begin(), original.end()));
}

TEST(ExtensionsShuffleTest, EveryOrderOfThreeIsAboutEquallyLikely) {
    // A draw range one short (never leaving an element in place) or a skipped swap would starve some orders.
    std::map<std::string, int> counts;
    for (uint64_t seed = 0; seed < 6000; ++seed) {
        Engine::Prng rng(seed);
        std::string s = "abc";
        Extensions::Shuffle(s, rng);
        ++counts[s];
    }
    // An order that never came up has no entry in the map and would escape the loop below, so the
    // six orders (3 x 2 x 1) are counted first.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // 6000 shuffles over six orders average 1000 each, and the band allows 150 either way. The
        // seeds are fixed, so the outcome does not vary from run to run.
        EXPECT_GT(count, 850) << order;
        EXPECT_LT(count, 1150) << order;
    }
}

TEST_F(ExtensionsShuffleTickTest, ShufflesWithinOneMillisecondGiveTheSamePermutation) {
    std::vector<int> numbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::vector<char> letters{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'};
    Extensions::Shuffle(numbers);
    Extensions::Shuffle(letters);
    // Both lists have 16 elements, so the same draws make the same swaps: if 5 lands at the front
    // of the numbers, 'f' must lead the letters.
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(letters[i], 'a' + numbers[i]) << i;

    // Moves the clock by one millisecond, the step that must change the order.
    Engine::Clock::AdvanceSimulated(0.001);
    std::vector<int> later{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Extensions::Shuffle(later);
    // The new list starts in the same sorted order as the first, so the difference comes from the
    // tick alone.
    EXPECT_NE(later, numbers);
}

}  // namespace
