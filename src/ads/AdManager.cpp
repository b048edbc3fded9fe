#include "src/ads/AdManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/WiringLog.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/ads/AdSettingsLoader.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane::Ads {

namespace {

Engine::AdNetwork* Network() { return Engine::AdNetwork::Current(); }

}  // namespace

void AdManager::OnAwake() {
    if (Engine::AdNetwork* network = Network()) network->SetListener(this);
}

void AdManager::OnDestroy() {
    Engine::AdNetwork* network = Network();
    if (network && network->Listener() == this) network->SetListener(nullptr);
}

void AdManager::Update(float) {
    // The local network's ads are drawn a frame after they open: an ad asked for while a window is being
    // shown (the game over's) then lies above that window on the screen stack as well as on the screen.
    auto* local = Engine::LocalAdNetwork::Installed();
    const int showing = static_cast<int>(local ? local->Current() : Engine::LocalAdNetwork::Showing::None);
    if (showing != presented_) Present(showing);
    KeepAdOnTop();
}

void AdManager::KeepAdOnTop() {
    // An ad covers the game as a network's own screen would: a window opened while it shows (a review
    // question, flying gems) waits underneath until it closes.
    using Showing = Engine::LocalAdNetwork::Showing;
    const auto kind = static_cast<Showing>(presented_);
    Engine::SceneObject* window = kind == Showing::Interstitial ? houseAdScreen.Get()
                                  : kind == Showing::Rewarded   ? rewardedVideoScreen.Get()
                                                                : nullptr;
    Engine::SceneObject* parent = window ? window->Parent() : nullptr;
    if (parent && window->SiblingIndex() + 1 != parent->ChildCount()) window->SetAsLastSibling();
}

void AdManager::Start() {
    AdSettingsLoader::Result loaded = AdSettingsLoader::LoadShared();
    adSettings = loaded.settings;
    if (!adSettings) return Engine::WiringLog::Report("AdManager: " + loaded.error);
    if (auto* local = Engine::LocalAdNetwork::Installed())
        local->SetTiming({adSettings->houseAdSeconds, adSettings->rewardedVideoSeconds});
    OnSdkInitialised();
    if (Engine::PlayerPrefs::HasKey(kConsentVerified))
        FinishConsent();
    else
        GetUserConsent();
}

void AdManager::GetUserConsent() {
    if (!adSettings) return;
    if (!adSettings->enableConsent || adSettings->consentSelection == ConsentSelection::NotRequired) {
        Engine::PlayerPrefs::SetInt(kConsentVerified, 1);
        Engine::PlayerPrefs::SetInt(kConsentAllowed, 0);
        return FinishConsent();
    }
    // A run that entered a game at launch asks another time.
    if (UIController::holdLaunchPopups) return;
    Engine::PlayerPrefs::SetInt(kConsentRequired, 1);
    if (UIController* ui = UIController::Instance()) ui->ShowConsentDialogue();
}

void AdManager::SetConsentStatus(bool allowed) {
    Engine::PlayerPrefs::SetInt(kConsentVerified, 1);
    Engine::PlayerPrefs::SetInt(kConsentAllowed, allowed ? 1 : 0);
    FinishConsent();
}

void AdManager::FinishConsent() {
    consentVerified = Engine::PlayerPrefs::HasKey(kConsentVerified);
    consentAllowed = Engine::PlayerPrefs::GetInt(kConsentAllowed, 0) != 0;
    OnConsentVerifiedEvent.Raise(consentVerified, consentAllowed);
}

bool AdManager::IsInterstitialAvailable() const {
    Engine::AdNetwork* network = Network();
    return network && network->IsInterstitialReady();
}

void AdManager::ShowInterstitial() {
    if (Engine::AdNetwork* network = Network()) network->ShowInterstitial();
}

bool AdManager::IsRewardedAvailable() const {
    Engine::AdNetwork* network = Network();
    return network && network->IsRewardedReady();
}

void AdManager::ShowRewardedWithTag(const std::string& _rewardedVideoTag) {
    rewardedVideoTag = _rewardedVideoTag;
    rewardPending_ = true;
    if (Engine::AdNetwork* network = Network()) network->ShowRewarded();
}

void AdManager::OnRewardedAdRewarded() {
    // One reward per video: a second word from the network, or one without a request, pays nothing.
    if (!rewardPending_) return;
    rewardPending_ = false;
    OnRewardedAdRewardedEvent.Raise(rewardedVideoTag);
}

void AdManager::Present(int showing) {
    using Showing = Engine::LocalAdNetwork::Showing;
    const auto kind = static_cast<Showing>(showing);
    const auto was = static_cast<Showing>(presented_);
    presented_ = showing;
    for (auto [window, ad] : {std::pair{houseAdScreen.Get(), Showing::Interstitial},
                              std::pair{rewardedVideoScreen.Get(), Showing::Rewarded}}) {
        if (kind != ad && was != ad) continue;
        if (!window) {
            Engine::WiringLog::Report("AdManager: no window to show the ad in");
            continue;
        }
        if (kind == ad)
            UIExtentions::Activate(window, true);
        else
            UIExtentions::Deactivate(window);
    }
}

void AdManager::OnSdkInitialised() { OnSdkInitialisedEvent.Raise(); }
void AdManager::OnBannerLoaded() { OnBannerLoadedEvent.Raise(); }
void AdManager::OnBannerLoadFailed(const std::string& error) { OnBannerLoadFailedEvent.Raise(error); }
void AdManager::OnInterstitialLoaded() { OnInterstitialLoadedEvent.Raise(); }
void AdManager::OnInterstitialLoadFailed(const std::string& error) {
    OnInterstitialLoadFailedEvent.Raise(error);
}
void AdManager::OnInterstitialShown() { OnInterstitialShownEvent.Raise(); }
void AdManager::OnInterstitialClosed() { OnInterstitialClosedEvent.Raise(); }
void AdManager::OnRewardedLoaded() { OnRewardedLoadedEvent.Raise(); }
void AdManager::OnRewardedLoadFailed(const std::string& error) { OnRewardedLoadFailedEvent.Raise(error); }
void AdManager::OnRewardedShown() { OnRewardedShownEvent.Raise(); }
void AdManager::OnRewardedClosed() {
    // A video closed before its end pays nothing, also if the network spoke up later.
    rewardPending_ = false;
    OnRewardedClosedEvent.Raise();
}

}  // namespace Tilvane::Ads
