/*
 * Runs one local ad at a time and reports each change to the listener, if there is one. Showing an
 * ad opens it, Advance() adds up its time, and Close() or FinishRewarded() ends it through End().
 * A rewarded video that runs out finishes by itself, while an interstitial stays until Close() is
 * called.
 */
#include "engine/platform/LocalAdNetwork.h"

#include <algorithm>

namespace Engine {

void LocalAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        if (Listener())
            Listener()->OnInterstitialLoadFailed(available_ ? "an ad is on show" : "no ad is ready");
        return;
    }
    ++interstitialsShown_;
    // The ad is opened before the listener hears of it, so a query from the callback already sees
    // it on show.
    Open(Showing::Interstitial);
    if (Listener()) Listener()->OnInterstitialShown();
}

void LocalAdNetwork::ShowRewarded() {
    if (!IsRewardedReady()) {
        if (Listener())
            Listener()->OnRewardedLoadFailed(available_ ? "an ad is on show" : "no video is ready");
        return;
    }
    Open(Showing::Rewarded);
    if (Listener()) Listener()->OnRewardedShown();
}

void LocalAdNetwork::Open(Showing kind) {
    showing_ = kind;
    elapsed_ = 0;
}

double LocalAdNetwork::SecondsLeft() const {
    switch (showing_) {
        case Showing::Interstitial:
            return std::max(0.0, timing_.interstitialSeconds - elapsed_);
        case Showing::Rewarded:
            return std::max(0.0, timing_.rewardedSeconds - elapsed_);
        case Showing::None:
            break;
    }
    return 0;
}

bool LocalAdNetwork::CanClose() const {
    // A video can be closed early, but Close() then sends no reward. An interstitial must run its
    // time first.
    return showing_ == Showing::Rewarded || (showing_ == Showing::Interstitial && SecondsLeft() <= 0);
}

void LocalAdNetwork::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (showing_ == Showing::None || !(seconds > 0)) return;
    elapsed_ += seconds;
    if (showing_ == Showing::Rewarded && SecondsLeft() <= 0) FinishRewarded();
}

bool LocalAdNetwork::Close() {
    if (!CanClose()) return false;
    End();
    return true;
}

bool LocalAdNetwork::FinishRewarded() {
    if (showing_ != Showing::Rewarded) return false;
    // The reward comes first, while the video is still on show, as the networks report it.
    if (Listener()) Listener()->OnRewardEarned();
    End();
    return true;
}

void LocalAdNetwork::End() {
    // The kind is saved and the state cleared before any callback, so the listener finds no ad on
    // show.
    const Showing was = showing_;
    showing_ = Showing::None;
    elapsed_ = 0;
    if (!Listener()) return;
    if (was == Showing::Interstitial) Listener()->OnInterstitialClosed();
    if (was == Showing::Rewarded) Listener()->OnRewardedClosed();
    // Local ads are ready again at once.
    if (available_) {
        if (was == Showing::Interstitial) Listener()->OnInterstitialLoaded();
        if (was == Showing::Rewarded) Listener()->OnRewardedLoaded();
    }
}

}  // namespace Engine
