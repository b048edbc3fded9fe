/*
 * Keeps the running total and shows it. The game-start handler copies the scoring constants from
 * GamePlayUI, so AddScore depends on it having run. Each move then changes Score at once, while a
 * routine lets the label catch up and the animator floats the points.
 */
#include "src/game/ScoreManager.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
#include "src/game/NumberFormat.h"
#include "src/game/ScoreAnimator.h"
#include "src/profile/ProfileManager.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void ScoreManager::OnEnable() {
    gameStarted_ =
        GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode mode) { GamePlayUI_OnGameStartedEvent(mode); });
}

void ScoreManager::OnDisable() { gameStarted_.Reset(); }

void ScoreManager::GamePlayUI_OnGameStartedEvent(GameMode /*gameMode*/) {
    GamePlayUI* ui = GamePlayUI::Instance();
    if (!ui) return;
    blockScore = ui->blockScore();
    singleLineBreakScore = ui->singleLineBreakScore();
    multiLineScoreMultiplier = ui->multiLineScoreMultiplier();
    // The saved score is added, not assigned, so this counts on Score being 0, as ResetGame leaves
    // it.
    if (ui->progressData) Score += ui->progressData->score;
    ShowScore(Score);
    ProfileManager* profile = ProfileManager::Instance();
    if (txtBestScore) txtBestScore->SetText(NumberFormat::N0(profile ? profile->GetBestScore(ui->currentGameMode) : 0));
}

int ScoreManager::Points(int L, int B, int block, int single, int multi) {
    // Each line earns more the more lines fall together. With L 2, B 18, block 1, single 10 and
    // multi 5 the move gives 18 + 2 × (10 + 5) = 48. Without lines the second term is 0 and only
    // the blocks count.
    return B * block + L * (single + (L - 1) * multi);
}

void ScoreManager::AddScore(int linesCleared, int clearedBlocks) {
    const int points = Points(linesCleared, clearedBlocks, blockScore, singleLineBreakScore, multiLineScoreMultiplier);
    const int old = Score;
    Score = old + points;
    StartRoutine(CountUp(old, Score));
    if (scoreAnimator) scoreAnimator->Animate(points);
}

Engine::Routine ScoreManager::CountUp(int lastScore, int currentScore) {
    // Integer division drops the remainder. From 100 to 148 the step is 4, nine steps reach 136,
    // and the last line writes 148. A gain below 10 gives step 0, so the old total stands until
    // that last line.
    const int step = (currentScore - lastScore) / 10;
    if (txtScore) {
        // The callback keeps its own reference and tests it, since the text may be gone when the
        // first tween ends.
        Engine::Ref<Engine::Text> text = txtScore;
        ZVTweenExtentions::LocalScale(text->GetTransform(), Engine::Vector3::One() * 1.2f, 0.2f)->OnComplete([text] {
            if (text) ZVTweenExtentions::LocalScale(text->GetTransform(), Engine::Vector3::One(), 0.2f);
        });
    }
    for (int i = 0; i < 9; ++i) {
        lastScore += step;
        ShowScore(lastScore);
        co_await Engine::Seconds(scoreIterationWait);
    }
    ShowScore(currentScore);
}

void ScoreManager::ShowScore(int value) {
    if (txtScore) txtScore->SetText(NumberFormat::N0(value));
}

void ScoreManager::ResetGame() {
    // A count-up still running would write its next value over the "0" set below.
    StopAllRoutines();
    Score = 0;
    if (txtScore) txtScore->SetText("0");
    if (txtBestScore) txtBestScore->SetText("0");
}

}  // namespace Tilvane
