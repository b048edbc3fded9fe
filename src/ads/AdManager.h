#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdNetwork.h"
#include "src/ads/AdSettings.h"
#include "src/utils/Singleton.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane::Ads {

/// The one way the game asks for ads and learns that a reward was earned, and the consent flow: on the first
/// start it decides from the ad settings whether the player must be asked about data use for ads, asks
/// through the popup queue (not in a run that entered a game at launch) and stores the answer under
/// "consentVerified" and "consentAllowed". The network behind it is the launch's (Engine::AdNetwork); the
/// local one's ads are drawn by the house-ad and rewarded-video windows, shown and hidden from here.
class AdManager : public Singleton<AdManager>, public Engine::AdNetworkListener {
public:
    ENGINE_COMPONENT_CLONE(AdManager)

    bool IsInterstitialAvailable() const;
    void ShowInterstitial();
    /// A video can be shown now (the local network always has one unless a script says otherwise).
    bool IsRewardedAvailable() const;
    /// Shows a rewarded video for `_rewardedVideoTag`; a reward is reported with the tag of the latest
    /// request.
    void ShowRewardedWithTag(const std::string& _rewardedVideoTag);
    /// The network's word that the video was watched: raises OnRewardedAdRewardedEvent with the tag, once
    /// per video shown.
    void OnRewardedAdRewarded();
    void ShowBanner() {}
    void HideBanner() {}
    /// Stores the player's answer (the consent window calls it).
    void SetConsentStatus(bool allowed);
    /// Decides whether the player must be asked, and asks.
    void GetUserConsent();

    // What the network reports, each raising the event of its name.
    void OnSdkInitialised();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void OnInterstitialLoaded() override;
    void OnInterstitialLoadFailed(const std::string& error) override;
    void OnInterstitialShown() override;
    void OnInterstitialClosed() override;
    void OnRewardedLoaded() override;
    void OnRewardedLoadFailed(const std::string& error) override;
    void OnRewardedShown() override;
    void OnRewardedClosed() override;
    void OnRewardEarned() override { OnRewardedAdRewarded(); }

    std::shared_ptr<const AdSettings> adSettings;
    std::string rewardedVideoTag;
    bool consentVerified = false;
    bool consentAllowed = false;
    /// The windows that draw the local network's house ad and rewarded video.
    Engine::Ref<Engine::SceneObject> houseAdScreen;
    Engine::Ref<Engine::SceneObject> rewardedVideoScreen;

    static inline Engine::Event<std::string> OnRewardedAdRewardedEvent;
    static inline Engine::Event<bool, bool> OnConsentVerifiedEvent;
    static inline Engine::Event<> OnSdkInitialisedEvent;
    static inline Engine::Event<> OnBannerLoadedEvent;
    static inline Engine::Event<std::string> OnBannerLoadFailedEvent;
    static inline Engine::Event<> OnInterstitialLoadedEvent;
    static inline Engine::Event<std::string> OnInterstitialLoadFailedEvent;
    static inline Engine::Event<> OnInterstitialShownEvent;
    static inline Engine::Event<> OnInterstitialClosedEvent;
    static inline Engine::Event<> OnRewardedLoadedEvent;
    static inline Engine::Event<std::string> OnRewardedLoadFailedEvent;
    static inline Engine::Event<> OnRewardedShownEvent;
    static inline Engine::Event<> OnRewardedClosedEvent;

    static constexpr const char* kConsentVerified = "consentVerified";
    static constexpr const char* kConsentAllowed = "consentAllowed";
    /// 1 once the player has been asked: the settings offer the data-settings option from then on.
    static constexpr const char* kConsentRequired = "ConsentRequired";

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    /// After any decision or stored check: the stored answer, announced.
    void FinishConsent();
    /// Shows or hides the local network's windows as its ads open and close.
    void Present(int showing);
    /// Draws the window of the ad on show above every other.
    void KeepAdOnTop();
    bool rewardPending_ = false;
    /// The local network's ad the windows show (a LocalAdNetwork::Showing).
    int presented_ = 0;
};

}  // namespace Tilvane::Ads
