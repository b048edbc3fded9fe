/*
 * Checks the gem balance of CurrencyManager through its three visible effects: the value stored in
 * PlayerPrefs, the OnCurrencyUpdated event and the sound of a credit. Each test builds its own
 * GemsFixture, and those that count announcements add a Heard listener before the first change.
 * Unless a test stores another balance, it starts from the default of 240.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/CurrencyManager.h"
#include "tests/profile/GemsFixture.h"

namespace Tilvane {
namespace {

using Engine::PlayerPrefs;
using Testing::GemsFixture;

// The handler captures `this`, so a Heard must stay where it was created. `balances` is declared
// first so that it exists before the subscription and outlives it.
struct Heard {
    std::vector<int> balances;
    Engine::Subscription s =
        CurrencyManager::OnCurrencyUpdated.Subscribe([this](int b) { balances.push_back(b); });
};

TEST(CurrencyManagerTest, ANewInstallHasTheDefaultGemsAndStoresNothingUntilTheFirstChange) {
    GemsFixture f;
    f.Frame();
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 240);
    EXPECT_FALSE(PlayerPrefs::HasKey("currentBalance"));
    Heard heard;
    EXPECT_TRUE(f.currency->DeductGems(35));
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 205);
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 205);
    EXPECT_EQ(heard.balances, std::vector<int>{205});
    EXPECT_TRUE(f.Sounds().empty()) << "a debit is silent";
}

TEST(CurrencyManagerTest, ADebitBeyondTheBalanceIsRefusedAndChangesNothing) {
    GemsFixture f;
    PlayerPrefs::SetInt("currentBalance", 34);
    Heard heard;
    EXPECT_FALSE(f.currency->DeductGems(35));
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 34);
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 34);
    EXPECT_FALSE(f.currency->DeductGems(-10)) << "a negative price is no credit";
    EXPECT_TRUE(heard.balances.empty());
    // 34 + 1 makes exactly 35, so the same debit now passes and leaves 0: the whole balance may be
    // spent.
    f.currency->AddGems(1);
    EXPECT_TRUE(f.currency->DeductGems(35));
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 0);
}

TEST(CurrencyManagerTest, ACreditSavesAnnouncesAndPlaysItsSoundAndAnAmountBelowOneOnlyRepeatsTheBalance) {
    GemsFixture f;
    Heard heard;
    f.currency->AddGems(7);
    f.currency->AddGems(0);
    f.currency->AddGems(-5);
    EXPECT_EQ(heard.balances, (std::vector<int>{247, 247, 247}));
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), 247);
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"gems_added", "gems_added", "gems_added"}));
    // 247 plus the largest int would overflow, so the sum has to be capped.
    f.currency->AddGems(INT32_MAX);
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), INT32_MAX) << "the balance stops at its largest value";
}

TEST(CurrencyManagerTest, OnlyAFreeGemsVideoCreditsTheVideoReward) {
    GemsFixture f;
    f.currency->OnRewardedAdRewarded("RescueGame");
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 240);
    f.currency->OnRewardedAdRewarded("FreeGems");
    // 240 plus a video reward of 35; the "RescueGame" video before it added nothing.
    EXPECT_EQ(f.currency->GetCurrentGemsBalance(), 275);
}

TEST(CurrencyManagerTest, TheBalanceIsKeptAcrossLaunches) {
    GemsFixture f;
    f.currency->AddGems(60);
    f.prefs.Reopen();
    // A new manager on the reopened preferences can know 240 + 60 only from what was stored.
    CurrencyManager fresh;
    EXPECT_EQ(fresh.GetCurrentGemsBalance(), 300);
}

}  // namespace
}  // namespace Tilvane
