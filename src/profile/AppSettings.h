#pragma once
#include <cstdint>
#include <string>

#include "src/profile/DailyRewardSettings.h"

namespace Tilvane {

/// The application settings asset ("AppSettings"): store and review flow, support addresses, vibration,
/// the gems economy and the daily rewards. Read only through `ProfileManager::GetAppSettings()`. The values
/// below are those of a newly created asset; the shipped asset authors its own.
struct AppSettings {
    /// Which store the review flow opens: 0 this app's page of the main store, 1 `amazonReviewURL`,
    /// 2 `samsungReviewURL`.
    int32_t currentAndroidStore = 0;
    std::string privacyPolicyURL;
    bool enableSupportURL = true;
    std::string supportURL;
    std::string appleID;
    bool showReviewPopupOnLaunch = true;
    /// Comma-separated session numbers at which the launch review popup is offered.
    std::string reviewPopupAppLaunchCount;
    bool showReviewPopupOnGameOver = true;
    /// Comma-separated game-over numbers at which the review popup is offered.
    std::string reviewPopupGameOverCount;
    float minRatingToNavigateToStore = 4.5f;
    bool showAppleStoreReviewPopupOniOS = true;
    bool neverShowReviewPopupIfRated = true;
    std::string amazonReviewURL;
    std::string samsungReviewURL;
    /// When false the vibration flag is forced off and its toggle hidden.
    bool enableVibrations = true;
    int32_t defaultGemsAmount = 240;
    int32_t watchVideoRewardAmount = 35;
    int32_t rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    DailyRewardSettings dailyRewardsSettings;
};

}  // namespace Tilvane
