#pragma once
#include <string>

namespace Engine {

/// What an ad network tells the app, on the main thread. Every notice has an empty default.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnInterstitialLoaded() {}
    virtual void OnInterstitialLoadFailed(const std::string&) {}
    virtual void OnInterstitialShown() {}
    virtual void OnInterstitialClosed() {}
    virtual void OnRewardedLoaded() {}
    virtual void OnRewardedLoadFailed(const std::string&) {}
    virtual void OnRewardedShown() {}
    virtual void OnRewardedClosed() {}
    /// The viewer watched a rewarded video to its end.
    virtual void OnRewardEarned() {}
};

/// An advertising network as the app sees it: full-screen ads and rewarded videos that it loads by itself,
/// shown on request, with notices to one listener.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded() = 0;

    /// The listener (owned by the caller, outliving its use); null for none.
    void SetListener(AdNetworkListener* listener) { listener_ = listener; }
    AdNetworkListener* Listener() const { return listener_; }

    /// The network of this launch, or null when none is installed.
    static AdNetwork* Current() { return current_; }
    static void SetCurrent(AdNetwork* network) { current_ = network; }

private:
    AdNetworkListener* listener_ = nullptr;
    static inline AdNetwork* current_ = nullptr;
};

}  // namespace Engine
