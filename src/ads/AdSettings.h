#pragma once
#include "src/ads/ConsentSelection.h"

namespace Tilvane::Ads {

/// The ad settings asset ("AdSettings"): the consent flow, the full-screen ad at game over, and how long the
/// local network's ads count down. The values below are those of a newly created asset.
struct AdSettings {
    /// The consent flow is used at all.
    bool enableConsent = true;
    ConsentSelection consentSelection = ConsentSelection::RequiredAll;
    /// A full-screen ad may open with the game-over screen.
    bool showInterstitialOnGameOver = true;
    /// Seconds before a house ad may be closed.
    float houseAdSeconds = 5;
    /// Seconds a rewarded video plays before it pays.
    float rewardedVideoSeconds = 10;
};

}  // namespace Tilvane::Ads
