/*
 * Holds the gems balance in memory and mirrors it to PlayerPrefs. A credit or debit loads the
 * balance if needed, changes it, saves it and then raises OnCurrencyUpdated, so a listener finds
 * the new value already stored. Rewarded videos come in through OnRewardedAdRewarded, which pays
 * by way of AddGems.
 */
#include "src/profile/CurrencyManager.h"

#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "src/feedback/AudioController.h"
#include "src/ads/AdManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

// An earlier caller may have loaded and changed the balance already. Loading again keeps that
// change, since AddGems and DeductGems store it at once.
void CurrencyManager::Start() { Initialise(); }

void CurrencyManager::OnEnable() {
    rewarded_ = Ads::AdManager::OnRewardedAdRewardedEvent.Subscribe(
        [this](const std::string& tag) { OnRewardedAdRewarded(tag); });
}

void CurrencyManager::OnDisable() { rewarded_.Reset(); }

void CurrencyManager::Initialise() {
    if (Engine::PlayerPrefs::HasKey(kBalanceKey)) {
        currentBalance = Engine::PlayerPrefs::GetInt(kBalanceKey);
    } else {
        ProfileManager* profile = ProfileManager::Instance();
        currentBalance = profile ? profile->GetAppSettings().defaultGemsAmount : 0;
    }
    hasInitialised = true;
}

int CurrencyManager::GetCurrentGemsBalance() {
    if (!hasInitialised) Initialise();
    return currentBalance;
}

// The room left is compared instead of the sum, which could overflow: at INT32_MAX - 5, adding 10
// gives INT32_MAX. An amount below 1 still saves, announces and plays the sound.
void CurrencyManager::AddGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    // An amount past the largest balance would wrap round to a debt.
    if (gemsAmount >= 1)
        currentBalance = gemsAmount > INT32_MAX - currentBalance ? INT32_MAX : currentBalance + gemsAmount;
    SaveCurrencyBalance();
    OnCurrencyUpdated.Raise(currentBalance);
    if (AudioController* audio = AudioController::Instance()) audio->PlayClip(audio->addGemsSound);
}

// A price equal to the balance passes and leaves 0.
bool CurrencyManager::DeductGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    // A negative price would be a credit in disguise.
    if (gemsAmount < 0 || gemsAmount > currentBalance) return false;
    currentBalance -= gemsAmount;
    SaveCurrencyBalance();
    OnCurrencyUpdated.Raise(currentBalance);
    return true;
}

void CurrencyManager::SaveCurrencyBalance() { Engine::PlayerPrefs::SetInt(kBalanceKey, currentBalance); }

void CurrencyManager::OnRewardedAdRewarded(const std::string& tag) {
    if (tag != kFreeGemsTag) return;
    ProfileManager* profile = ProfileManager::Instance();
    AddGems(profile ? profile->GetAppSettings().watchVideoRewardAmount : 0);
    UIController* ui = UIController::Instance();
    if (ui && ui->gemsReceivedScreen) UIExtentions::Activate(ui->gemsReceivedScreen.Get(), true);
}

}  // namespace Tilvane
