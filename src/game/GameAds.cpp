/*
 * Passes the game's ad requests on to the ad manager. Calls that need the manager's instance do
 * nothing, or answer false, while there is none; the reward subscription goes to a static event
 * and needs no instance.
 */
#include "src/game/GameAds.h"

#include "src/ads/AdManager.h"

namespace Tilvane {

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
    if (ads && ads->adSettings && ads->adSettings->showInterstitialOnGameOver && ads->IsInterstitialAvailable())
        ads->ShowInterstitial();
}

}  // namespace Tilvane
