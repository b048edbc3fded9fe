#pragma once
#include "engine/platform/AdNetwork.h"

namespace Engine {

/// An ad network that never leaves the machine: a full-screen "house ad" whose close button comes after a
/// countdown, and a rewarded "video" that pays when its countdown has run out and can be closed earlier
/// without pay. It keeps the state of the ad on show; the app draws it (Current() says which) and moves its
/// countdown on with Advance() from its frames. A scripted run decides the
/// outcome with FinishRewarded() and Close(), and whether anything is ready with SetAvailable().
class LocalAdNetwork : public AdNetwork {
public:
    enum class Showing { None, Interstitial, Rewarded };
    struct Timing {
        /// Seconds before a house ad may be closed.
        double interstitialSeconds = 5;
        /// Seconds a rewarded video plays before it pays.
        double rewardedSeconds = 10;
    };

    /// The launch's network when it is a local one, else null.
    static LocalAdNetwork* Installed() { return dynamic_cast<LocalAdNetwork*>(AdNetwork::Current()); }

    bool IsInterstitialReady() const override { return available_ && showing_ == Showing::None; }
    void ShowInterstitial() override;
    bool IsRewardedReady() const override { return available_ && showing_ == Showing::None; }
    void ShowRewarded() override;

    void SetTiming(const Timing& timing) { timing_ = timing; }
    const Timing& GetTiming() const { return timing_; }
    /// Whether the network has ads ready at all (a scripted "no" makes every request fail to load).
    void SetAvailable(bool available) { available_ = available; }
    bool Available() const { return available_; }

    Showing Current() const { return showing_; }
    /// Seconds left of the countdown of the ad on show (0 when none shows or it has run out).
    double SecondsLeft() const;
    /// Whether the viewer may close the ad on show now: a house ad after its countdown, a video at any time.
    bool CanClose() const;
    /// How many house ads have been shown in this run, the one on show included (the app varies them).
    int InterstitialsShown() const { return interstitialsShown_; }

    /// Moves the countdown on; a video whose countdown runs out pays and closes.
    void Advance(double seconds);
    /// The viewer closes the ad on show: a video not yet played to its end pays nothing. False when no ad
    /// shows or a house ad is still counting down.
    bool Close();
    /// The video on show plays to its end now: it pays and closes. False when no video shows.
    bool FinishRewarded();

private:
    void Open(Showing kind);
    void End();

    Timing timing_;
    bool available_ = true;
    Showing showing_ = Showing::None;
    double elapsed_ = 0;
    int interstitialsShown_ = 0;
};

}  // namespace Engine
