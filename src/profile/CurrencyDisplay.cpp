/*
 * Keeps a gems label in step with the balance. Enabling it shows the current value at once, and
 * each change announced by CurrencyManager starts a routine that counts to the new one.
 * lastBalance links the two: both write it when they settle, and the next count starts from it.
 */
#include "src/profile/CurrencyDisplay.h"

#include "src/feedback/AudioController.h"
#include "src/game/NumberFormat.h"
#include "src/profile/CurrencyManager.h"

namespace Tilvane {

void CurrencyDisplay::Start() {
    // For the label's whole life, also while it is hidden.
    currencyUpdated_ =
        CurrencyManager::OnCurrencyUpdated.Subscribe([this](int b) { OnCurrencyUpdatedEvent(b); });
}

void CurrencyDisplay::OnDestroy() { currencyUpdated_.Reset(); }

void CurrencyDisplay::OnEnable() { RefreshCurrencyBalance(); }

void CurrencyDisplay::RefreshCurrencyBalance() {
    CurrencyManager* currency = CurrencyManager::Instance();
    const int balance = currency ? currency->GetCurrentGemsBalance() : 0;
    Show(balance);
    lastBalance = balance;
}

void CurrencyDisplay::OnCurrencyUpdatedEvent(int currencyBalance) {
    // Refused on an inactive object, which shows the balance when it is enabled again.
    StartRoutine(PlayCurrencyIncreaseCounter(currencyBalance));
}

Engine::Routine CurrencyDisplay::PlayCurrencyIncreaseCounter(int currentBalance) {
    // Integer division drops the remainder, and a fall gives a negative step. From 100 to 135 the
    // step is 3, so the ten steps end on 130.
    const int step = (currentBalance - lastBalance) / kIterations;
    int shown = lastBalance;
    co_await Engine::Seconds(kStartDelay);
    for (int i = 0; i < kIterations; ++i) {
        shown += step;
        Show(shown);
        if (AudioController* audio = AudioController::Instance())
            audio->PlayClipLow(audio->addGemsSoundChord, kTickVolume);
        co_await Engine::Seconds(kStepSeconds);
    }
    // Supplies what the division dropped, here the last 5 gems.
    Show(currentBalance);
    lastBalance = currentBalance;
}

void CurrencyDisplay::Show(int balance) {
    if (txtGemsBalance) txtGemsBalance->SetText(NumberFormat::N0(balance));
}

}  // namespace Tilvane
