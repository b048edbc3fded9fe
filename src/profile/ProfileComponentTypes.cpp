/*
 * Binds the names used in window files to the C++ classes of the profile components. Each Add
 * names a type, and the Field and Handler calls chained to it name its members. The names are
 * plain strings, so renaming a C++ member does not change them, while changing a string breaks the
 * files that use it.
 */
#include "src/profile/ProfileComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Text.h"
#include "src/profile/CurrencyDisplay.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/DailyRewardManager.h"
#include "src/profile/DailyRewardPanel.h"
#include "src/profile/DailyRewards.h"
#include "src/profile/GemsReceivedScreen.h"
#include "src/profile/GemsRewardAnimationPlacer.h"
#include "src/profile/RewardAddAnimation.h"
#include "src/profile/SessionManager.h"

namespace Tilvane {

namespace {

// Called at the end of RegisterProfileComponentTypes, so one call from outside covers these types
// too.
void RegisterSessionAndDailyRewards(Engine::ComponentTypeRegistry& r) {
    // This manager and the next are registered by type name alone, with no field for a file to
    // set.
    r.Add<SessionManager>("SessionManager");
    r.Add<DailyRewardManager>("DailyRewardManager");
    r.Add<DailyRewards>("DailyRewards")
        .Field("allDayRewards", &DailyRewards::allDayRewards)
        .Field("btnContinue", &DailyRewards::btnContinue)
        .Handler("OnCloseButtonPressed", &DailyRewards::OnCloseButtonPressed)
        .Handler("OnContinueButtonPressed", &DailyRewards::OnContinueButtonPressed);
    // rewardAmount is not listed, because SetReward fills it at run time.
    r.Add<DailyRewardPanel>("DailyRewardPanel")
        .Field("txtDay", &DailyRewardPanel::txtDay)
        .Field("txtReward", &DailyRewardPanel::txtReward)
        .Field("imgCheckmark", &DailyRewardPanel::imgCheckmark)
        .Field("imgCollectedBorder", &DailyRewardPanel::imgCollectedBorder)
        .Field("GemsRewardPlacement", &DailyRewardPanel::GemsRewardPlacement);
}

}  // namespace

void RegisterProfileComponentTypes(Engine::ComponentTypeRegistry& r) {
    r.Add<CurrencyManager>("CurrencyManager");
    r.Add<GemsReceivedScreen>("GemsReceivedScreen")
        .Field("txtGemsReceived", &GemsReceivedScreen::txtGemsReceived)
        .Handler("OnCloseButtonPressed", &GemsReceivedScreen::OnCloseButtonPressed)
        .Handler("OnOkButtonPressed", &GemsReceivedScreen::OnOkButtonPressed);
    // lastBalance is not listed, because RefreshCurrencyBalance sets it on enabling.
    r.Add<CurrencyDisplay>("CurrencyDisplay")
        .Field("txtGemsBalance", &CurrencyDisplay::txtGemsBalance)
        .Field("rewardAnimation", &CurrencyDisplay::rewardAnimation);
    r.Add<RewardAddAnimation>("RewardAddAnimation")
        .Field("allElements", &RewardAddAnimation::allElements)
        .Field("elementMovePosition", &RewardAddAnimation::elementMovePosition);
    // A file gives the delay alone; OnEnable fills rewardAddAnimation with the copy it spawns.
    r.Add<GemsRewardAnimationPlacer>("GemsRewardAnimationPlacer")
        .Field("animationDelay", &GemsRewardAnimationPlacer::animationDelay);
    RegisterSessionAndDailyRewards(r);
}

}  // namespace Tilvane
