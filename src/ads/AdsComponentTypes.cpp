/*
 * Binds text names to members of the ad classes. One function adds four component types to the
 * registry it is given: `Field` ties a name to a data member, `Handler` ties one to a method. The
 * strings stand apart from the C++ identifiers, so renaming a member does not rename its entry.
 */
#include "src/ads/AdsComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/ads/AdManager.h"
#include "src/ads/ConsentSetting.h"
#include "src/ads/HouseAdScreen.h"
#include "src/ads/RewardedVideoScreen.h"

namespace Tilvane::Ads {

void RegisterAdsComponentTypes(Engine::ComponentTypeRegistry& registry) {
    registry.Add<AdManager>("AdManager")
        .Field("houseAdScreen", &AdManager::houseAdScreen)
        .Field("rewardedVideoScreen", &AdManager::rewardedVideoScreen);
    // No fields here: the window keeps no state of its own and hands the answer to the ad manager.
    registry.Add<ConsentSetting>("ConsentSetting")
        .Handler("OnContinueButtonPressed", &ConsentSetting::OnContinueButtonPressed)
        .Handler("OnNotNowButtonPressed", &ConsentSetting::OnNotNowButtonPressed)
        .Handler("OnPrivacyPolicyButtonPressed", &ConsentSetting::OnPrivacyPolicyButtonPressed);
    using H = HouseAdScreen;
    registry.Add<H>("HouseAdScreen")
        .Field("pages", &H::pages)
        .Field("txtCountdown", &H::txtCountdown)
        .Field("countdownBadge", &H::countdownBadge)
        .Field("btnClose", &H::btnClose)
        .Handler("OnCloseButtonPressed", &H::OnCloseButtonPressed);
    using R = RewardedVideoScreen;
    // `playing_` stays out because OnEnable resets it, while `cellSeconds` is open to data, so
    // ShowFrame copes with zero.
    registry.Add<R>("RewardedVideoScreen")
        .Field("videoCells", &R::videoCells)
        .Field("emptyCellSprite", &R::emptyCellSprite)
        .Field("blockSprites", &R::blockSprites)
        .Field("imgProgress", &R::imgProgress)
        .Field("txtCountdown", &R::txtCountdown)
        .Field("cellSeconds", &R::cellSeconds)
        .Handler("OnCloseButtonPressed", &R::OnCloseButtonPressed);
}

}  // namespace Tilvane::Ads
