#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Tilvane {

/// What the end of a game asks of the ad manager: whether a rewarded video can be shown, showing one with a
/// tag, hearing of its reward, and the full-screen ad at game over.
class GameAds {
public:
    static bool IsRewardedAvailable();
    static void ShowRewardedWithTag(const std::string& tag);
    /// Calls `handler` with the tag of every earned reward while the subscription lives.
    [[nodiscard]] static Engine::Subscription OnRewarded(std::function<void(const std::string&)> handler);
    /// Shows a full-screen ad when the ad settings allow one at game over and one is ready.
    static void TryShowInterstitialAtGameOver();
};

}  // namespace Tilvane
