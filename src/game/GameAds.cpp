#include "src/game/GameAds.h"

// The ad facade comes with its own subsystem; until it is part of the build the calls have nothing to reach.
#if __has_include("src/ads/AdManager.h")
#include "src/ads/AdManager.h"
#define TILVANE_HAS_AD_MANAGER 1
#endif

namespace Tilvane {

#ifdef TILVANE_HAS_AD_MANAGER

bool GameAds::IsRewardedAvailable() {
    Ads::AdManager* ads = Ads::AdManager::Instance();
    return ads && ads->IsRewardedAvailable();
}

void GameAds::ShowRewardedWithTag(const std::string& tag) {
    if (Ads::AdManager* ads = Ads::AdManager::Instance()) ads->ShowRewardedWithTag(tag);
}

Engine::Subscription GameAds::OnRewarded(std::function<void(const std::string&)> handler) {
    return Ads::AdManager::OnRewardedAdRewardedEvent.Subscribe(
        [handler = std::move(handler)](const std::string& tag) { handler(tag); });
}

void GameAds::TryShowInterstitialAtGameOver() {
    Ads::AdManager* ads = Ads::AdManager::Instance();
    if (ads && ads->GetAdSettings().showInterstitialOnGameOver && ads->IsInterstitialAvailable())
        ads->ShowInterstitial();
}

#else

bool GameAds::IsRewardedAvailable() { return false; }
void GameAds::ShowRewardedWithTag(const std::string&) {}
Engine::Subscription GameAds::OnRewarded(std::function<void(const std::string&)>) { return {}; }
void GameAds::TryShowInterstitialAtGameOver() {}

#endif

}  // namespace Tilvane
