#pragma once
#include <string>

#include "engine/core/Event.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The gems balance: kept under "currentBalance" (a new install starts with the settings' default amount and
/// writes nothing until the first change), credited and debited, and announced after every change.
class CurrencyManager : public Singleton<CurrencyManager> {
public:
    ENGINE_COMPONENT_CLONE(CurrencyManager)

    /// Loads the balance: the stored one, else the settings' default.
    void Initialise();
    int GetCurrentGemsBalance();
    /// Credits `gemsAmount` (nothing for an amount below 1), saves, announces and plays the gems sound.
    void AddGems(int gemsAmount);
    /// Debits `gemsAmount` when the balance covers it (saves and announces, no sound); false otherwise, and
    /// then nothing changes.
    bool DeductGems(int gemsAmount);
    void SaveCurrencyBalance();
    /// The free gems of a watched "FreeGems" video; any other tag is not this manager's.
    void OnRewardedAdRewarded(const std::string& tag);

    int currentBalance = 0;
    bool hasInitialised = false;

    /// The balance after each change.
    static inline Engine::Event<int> OnCurrencyUpdated;

    static constexpr const char* kBalanceKey = "currentBalance";
    static constexpr const char* kFreeGemsTag = "FreeGems";

    void Start() override;
    /// Hears the ad manager's rewards while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription rewarded_;
};

}  // namespace Tilvane
