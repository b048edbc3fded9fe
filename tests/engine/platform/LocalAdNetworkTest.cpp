/*
 * Checks the built-in ad network, which shows one ad at a time and counts it down when Advance is
 * called. The tests drive that time by hand and compare the notices sent to the listener,
 * including their order. The two kinds end differently: a rewarded video pays and closes by itself
 * at zero, while an interstitial just becomes closable then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LocalAdNetwork.h"

namespace Engine {
namespace {

// Writes down every notice, in order.
class Notices : public AdNetworkListener {
public:
    std::vector<std::string> seen;
    void OnInterstitialLoaded() override { seen.push_back("interstitial loaded"); }
    void OnInterstitialLoadFailed(const std::string& e) override {
        seen.push_back("interstitial failed: " + e);
    }
    void OnInterstitialShown() override { seen.push_back("interstitial shown"); }
    void OnInterstitialClosed() override { seen.push_back("interstitial closed"); }
    void OnRewardedLoaded() override { seen.push_back("rewarded loaded"); }
    void OnRewardedLoadFailed(const std::string& e) override { seen.push_back("rewarded failed: " + e); }
    void OnRewardedShown() override { seen.push_back("rewarded shown"); }
    void OnRewardedClosed() override { seen.push_back("rewarded closed"); }
    void OnRewardEarned() override { seen.push_back("reward"); }
};

// A network wired to its recorder, with countdowns of 5 seconds for interstitials and 10 for
// rewarded videos. The network is given the address of the recorder, so both are kept in one
// object.
struct Network {
    LocalAdNetwork ads;
    Notices notices;
    Network() {
        ads.SetListener(&notices);
        ads.SetTiming({5, 10});
    }
};

TEST(LocalAdNetworkTest, AVideoPaysWhenItsCountdownRunsOutAndNotWhenClosedBefore) {
    Network n;
    EXPECT_TRUE(n.ads.IsRewardedReady()) << "ready before anything was loaded";
    n.ads.ShowRewarded();
    EXPECT_EQ(n.ads.Current(), LocalAdNetwork::Showing::Rewarded);
    EXPECT_FALSE(n.ads.IsRewardedReady()) << "one at a time";
    n.ads.Advance(9.5);
    EXPECT_DOUBLE_EQ(n.ads.SecondsLeft(), 0.5);
    // A video may be closed at any point of its countdown; doing so early only loses the reward.
    EXPECT_TRUE(n.ads.CanClose());
    // No Close call here: reaching zero pays and ends the video.
    n.ads.Advance(0.5);
    EXPECT_EQ(n.ads.Current(), LocalAdNetwork::Showing::None);

    n.ads.ShowRewarded();
    n.ads.Advance(3);
    EXPECT_TRUE(n.ads.Close());
    // Time passing after an early close must not pay out belatedly.
    n.ads.Advance(20);
    // The reward comes before the closed notice, and each close is followed by a loaded notice for
    // the next video.
    EXPECT_EQ(n.notices.seen,
              (std::vector<std::string>{"rewarded shown", "reward", "rewarded closed", "rewarded loaded",
                                        "rewarded shown", "rewarded closed", "rewarded loaded"}));
}

TEST(LocalAdNetworkTest, AHouseAdClosesOnlyAfterItsCountdownAndIsCounted) {
    Network n;
    n.ads.ShowInterstitial();
    EXPECT_EQ(n.ads.InterstitialsShown(), 1);
    // Just short of the 5 seconds, so closing is refused and the ad stays on show.
    n.ads.Advance(4.9);
    EXPECT_FALSE(n.ads.CanClose());
    EXPECT_FALSE(n.ads.Close());
    EXPECT_FALSE(n.ads.FinishRewarded()) << "a house ad pays nothing";
    n.ads.Advance(0.1);
    EXPECT_TRUE(n.ads.Close());
    n.ads.ShowInterstitial();
    EXPECT_EQ(n.ads.InterstitialsShown(), 2);
    EXPECT_FALSE(n.ads.IsRewardedReady());
    // A request during another ad is answered with a failure notice and leaves the current ad in
    // place.
    n.ads.ShowRewarded();
    EXPECT_EQ(n.ads.Current(), LocalAdNetwork::Showing::Interstitial);
    EXPECT_EQ(n.notices.seen.back(), "rewarded failed: an ad is on show");
}

TEST(LocalAdNetworkTest, WithNothingReadyRequestsFailAndNothingShows) {
    Network n;
    n.ads.SetAvailable(false);
    EXPECT_FALSE(n.ads.IsInterstitialReady());
    EXPECT_FALSE(n.ads.IsRewardedReady());
    n.ads.ShowInterstitial();
    n.ads.ShowRewarded();
    EXPECT_EQ(n.ads.Current(), LocalAdNetwork::Showing::None);
    EXPECT_FALSE(n.ads.Close());
    EXPECT_FALSE(n.ads.FinishRewarded());
    // The refused requests appear only as load failures, with no shown or closed notice.
    EXPECT_EQ(n.notices.seen, (std::vector<std::string>{"interstitial failed: no ad is ready",
                                                        "rewarded failed: no video is ready"}));
}

}  // namespace
}  // namespace Engine
