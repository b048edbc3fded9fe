/*
 * Fills the window at the end of a game, updates the best score and the count of game overs, and
 * pays out the gems. SetGameData does the filling and queues the payment one second ahead; that
 * queued call is itself the record that gems are still owed. ShowRewardAnimation pays on time and
 * CreditPendingReward pays early, and each cancels the queued call so that one reward is not paid
 * twice.
 */
#include "src/game/GameOver.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "src/game/GameAds.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InGameMessage.h"
#include "src/game/InputManager.h"
#include "src/game/NumberFormat.h"
#include "src/localization/LocalizationExtentions.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

GameOver::GameOver() {
    // Invoke finds an operation by its name, so both are registered before SetGameData can
    // schedule them.
    RegisterOperation(kRewardOperation, &GameOver::ShowRewardAnimation);
    RegisterOperation("CheckForReview", &GameOver::CheckForReview);
}

void GameOver::OnEnable() {
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
    TryShowingInterstitial();
}

void GameOver::OnDisable() {
    CreditPendingReward();
    if (rewardAnimation) rewardAnimation->SetActive(false);
    if (UIController* ui = UIController::Instance()) ui->DisableCurrencyBalanceButton();
}

void GameOver::OnApplicationPause(bool paused) {
    if (paused) CreditPendingReward();
}

void GameOver::OnApplicationQuit() { CreditPendingReward(); }

void GameOver::TryShowingInterstitial() { GameAds::TryShowInterstitialAtGameOver(); }

void GameOver::SetGameData(GameOverReason reason, int score, int _totalLinesCompleted, GameMode gameMode) {
    gameMode_ = gameMode;
    // Another value leaves the title as it is.
    if (const char* tag = InGameMessage::KnownReasonTag(reason))
        Localization::LocalizationExtentions::SetTextWithTag(txtGameOveTitle.Get(), tag);
    totalLinesCompleted = _totalLinesCompleted;
    if (txtScore) txtScore->SetText(NumberFormat::N0(score));
    ProfileManager* profile = ProfileManager::Instance();
    int best = profile ? profile->GetBestScore(gameMode) : 0;
    // An equal score stores nothing. Without a profile the best starts at 0, so a positive score
    // is shown as its own best.
    if (best < score) {
        best = score;
        if (profile) profile->SetBestScore(score, gameMode);
    }
    if (txtBestScore) txtBestScore->SetText(NumberFormat::N0(best));
    ProgressGameReward();

    // Kept in the preferences, so the count goes on across launches; the first game over is 1.
    gameOverId = Engine::PlayerPrefs::GetInt(kGameOverIdKey, 0) + 1;
    Engine::PlayerPrefs::SetInt(kGameOverIdKey, gameOverId);
    const std::vector<int>& reviewAt = profile ? profile->gameOverReviewSessions : std::vector<int>{};
    if (std::find(reviewAt.begin(), reviewAt.end(), gameOverId) != reviewAt.end()) {
        // Touch is held off for the same 2 s that the review check waits.
        if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(2.0f);
        Invoke("CheckForReview", 2.0);
    }
}

void GameOver::ProgressGameReward() {
    // A reward of an earlier showing still waiting is paid before this one replaces it.
    CreditPendingReward();
    GamePlayUI* game = GamePlayUI::Instance();
    if (!game || !game->rewardOnGameOver()) {
        if (rewardPanel) rewardPanel->SetActive(false);
        rewardAmount = 0;
        return;
    }
    if (rewardPanel && !rewardPanel->ActiveSelf()) {
        rewardPanel->SetActive(true);
        if (gemImage) gemImage->SetActive(true);
    }
    // Fractions are dropped: 0.25 gems a line over 7 lines is 1.75 and pays 1. The clamp below
    // keeps the value within int, as converting a larger double would be undefined.
    const double perLines = std::trunc(static_cast<double>(game->rewardPerLine()) * totalLinesCompleted);
    rewardAmount = game->giveFixedReward() ? game->fixedRewardAmount()
                                           : static_cast<int>(std::clamp(perLines, 0.0, 2147483647.0));
    if (txtReward) txtReward->SetText(std::to_string(rewardAmount));
    // A reward of 0 queues nothing, so neither credit nor animation follows.
    if (rewardAmount > 0) Invoke(kRewardOperation, 1.0);
}

void GameOver::ShowRewardAnimation() {
    // Matters when this is called before the second is up: the queued run would otherwise add the
    // same gems again.
    CancelInvoke(kRewardOperation);
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->AddGems(rewardAmount);
    if (rewardAnimation) rewardAnimation->SetActive(true);
}

void GameOver::CreditPendingReward() {
    // A second call finds nothing queued and returns, so a pause followed by closing the window
    // pays once.
    if (!IsInvoking(kRewardOperation)) return;
    CancelInvoke(kRewardOperation);
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->AddGems(rewardAmount);
}

void GameOver::CheckForReview() {
    if (UIController* ui = UIController::Instance()) ui->CheckForReviewAppPopupOnGameOver(gameOverId);
}

void GameOver::OnReplayButtonPressed() {
    if (!PressGuard::Admit()) return;
    StartRoutine("ReplayGame", ReplayGame());
}

Engine::Routine GameOver::ReplayGame() {
    GamePlayUI* game = GamePlayUI::Instance();
    if (game) game->ResetGame();
    co_await Engine::Seconds(0.1);
    // Looked up again because the instance may have changed during the wait. The mode is the one
    // the controller still holds after its reset.
    if ((game = GamePlayUI::Instance())) game->StartGamePlay(game->currentGameMode);
    UIExtentions::Deactivate(GetSceneObject());
}

void GameOver::OnHomeButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (UIController* ui = UIController::Instance()) ui->OpenHomeScreenFromGameOver();
}

void GameOver::OnContinueButtonPressed() {
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(1.0f);
}

}  // namespace Tilvane
