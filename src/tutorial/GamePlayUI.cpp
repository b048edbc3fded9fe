/*
 * Drives the tutorial from step to step. StartTutorial copies the mode settings, builds the board,
 * opens the first line and fills the tray. After that, control comes back through events: a placed
 * shape calls OnShapePlaced, a cleared line calls TutorialStepCompleted, and a tray with no
 * fitting shape calls RetryStep. The board and the tray are reached through the rules object, and
 * both read the settings through Context.
 */
#include "src/tutorial/GamePlayUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/localization/LocalizationManager.h"
#include "src/tutorial/Block.h"
#include "src/tutorial/BlockShapesController.h"
#include "src/tutorial/BoardGenerator.h"
#include "src/tutorial/GamePlay.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/UiText.h"
#include "src/utils/ColorUtils.h"

namespace Tilvane::Tutorial {

using UITween::ZVTweenExtentions;

namespace {

// The rules' reference is cast to the tutorial's own type; the result is null if the reference is
// empty or holds another type, so callers test it.
BoardGenerator* Board(const GamePlay* rules) {
    return rules ? dynamic_cast<BoardGenerator*>(rules->boardGenerator.Get()) : nullptr;
}

BlockShapesController* Tray(const GamePlay* rules) {
    return rules ? dynamic_cast<BlockShapesController*>(rules->blockShapeController.Get()) : nullptr;
}

Engine::SceneObject* ObjectOf(const Engine::Component* c) { return c ? c->GetSceneObject() : nullptr; }

}  // namespace

void GamePlayUI::OnAwake() {
    if (!gamePlaySettings) gamePlaySettings = GamePlaySettingsLoader::LoadShared().settings;
}

void GamePlayUI::Start() { StartTutorial(GameMode::Tutorial); }

PlayContext GamePlayUI::Context() {
    GamePlayUI* ui = Instance();
    // The mode points into the controller itself, so fetch the context anew instead of keeping it
    // past the controller's life.
    return {ui ? &ui->currentModeSettings : nullptr, GamePlay::Instance()};
}

void GamePlayUI::OnEnable() {
    using Localization::LocalizationManager;
    languageReady_ = LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [this](Localization::LocalizedLanguage, bool) { RefreshHints(); });
    languageChanged_ = LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [this](Localization::LocalizedLanguage) { RefreshHints(); });
}

void GamePlayUI::OnDisable() {
    languageReady_.Reset();
    languageChanged_.Reset();
}

Engine::Text* GamePlayUI::HintLabel(int which) const {
    return which == 1 ? txtTutorialText1.Get() : txtTutorialText2.Get();
}

void GamePlayUI::ShowHint(int which, const char* tag) {
    // Hint 1 is kept in slot 0 and hint 2 in slot 1, so that RefreshHints can look the text up
    // again in another language.
    hintTags_[which - 1] = tag;
    Engine::Text* label = HintLabel(which);
    if (!label) return;
    label->SetText(UiText(tag));
    ZVTweenExtentions::SetAlpha(label, 1, kHintFade);
}

void GamePlayUI::RefreshHints() {
    for (int which : {1, 2})
        if (Engine::Text* label = HintLabel(which); label && hintTags_[which - 1])
            label->SetText(UiText(hintTags_[which - 1]));
}

void GamePlayUI::StartTutorial(GameMode gameMode) {
    currentGameMode = gameMode;
    if (gamePlaySettings) {
        // The tutorial is played on 5 × 5 whatever its record says, for the rest of the run.
        gamePlaySettings->tutorialModeSettings.boardSize = BoardSize::BoardSize_5X5;
        // This is a copy, so the board size has to be set on the record before it.
        currentModeSettings = gamePlaySettings->tutorialModeSettings;
    }
    BoardGenerator* board = Board(gamePlay.Get());
    BlockShapesController* tray = Tray(gamePlay.Get());
    if (!board || !tray) return;
    // gamePlay needs no test of its own here: without it, Board and Tray give null and the method
    // has already returned.
    if (Engine::SceneObject* rules = gamePlay->GetSceneObject(); !rules->ActiveSelf()) rules->SetActive(true);
    // Building locks every cell, so the column can only be opened afterwards.
    board->GenerateBoard();
    board->UpdateBoardForTutorial(1);
    tray->PrepareShapeContainer(tutorialStep);
    ShowHint(1, "txtTutorial1");
    // A cell size of 45 scales the frame by 45 / 90 = 0.5, one of 180 by 2.
    if (boardHighlightImage)
        boardHighlightImage->GetTransform()->SetLocalScale(Engine::Vector3::One() *
                                                           (currentModeSettings.blockSize / kFrameCellSize));
}

void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Raise();
    // The empty text stands for a second hint not yet shown; once it is set, later placements in
    // step 1 start no further fade.
    if (tutorialStep == 1 && txtTutorialText2 && txtTutorialText2->GetText().empty())
        StartRoutine(ShowSecondHint());
}

Engine::Routine GamePlayUI::ShowSecondHint() {
    hintTags_[1] = "txtTutorial2";
    if (txtTutorialText2) txtTutorialText2->SetText(UiText(hintTags_[1]));
    co_await Engine::NextFrame();
    if (txtTutorialText2) ZVTweenExtentions::SetAlpha(txtTutorialText2.Get(), 1, kHintFade);
}

void GamePlayUI::TutorialStepCompleted() {
    BoardGenerator* board = Board(gamePlay.Get());
    BlockShapesController* tray = Tray(gamePlay.Get());
    // Raised first because the board and the tray are both given the new step: finishing step 1
    // passes 2 to them.
    tutorialStep += 1;
    if (board) board->UpdateBoardForTutorial(tutorialStep);
    if (tray) tray->PrepareShapeContainer(tutorialStep);
    if (tutorialStep == 2) {
        // Both labels drop to alpha 0 at once, so that ShowHint can fade the next text in from
        // nothing.
        for (Engine::Text* label : {txtTutorialText1.Get(), txtTutorialText2.Get()})
            if (label) label->SetColor(Utils::ColorUtils::WithNewA(label->GetColor(), 0));
        if (txtTutorialText2) txtTutorialText2->SetText("");
        // With the tag gone, a language change leaves label 2 empty instead of writing the step 1
        // hint back.
        hintTags_[1] = nullptr;
        ShowHint(1, "txtTutorial3");
    } else if (tutorialStep == 3) {
        if (Engine::SceneObject* o = ObjectOf(board)) o->SetActive(false);
        if (Engine::SceneObject* o = ObjectOf(tray)) o->SetActive(false);
        if (boardHighlightImage) boardHighlightImage->SetActive(false);
        if (tutorialCompletePopup) UIExtentions::Activate(tutorialCompletePopup.Get(), false);
        // Stored only at step 3, so a tutorial left earlier is not marked as shown.
        Engine::PlayerPrefs::SetInt(kTutorialShown, 1);
    }
}

void GamePlayUI::RetryStep() {
    GamePlay* rules = gamePlay.Get();
    BlockShapesController* tray = Tray(rules);
    // From step 3 on there is no open line to empty.
    if (!rules || !tray || tutorialStep > 2) return;
    const int middle = rules->BoardSize() / 2;
    const BoardRules::Line& line =
        tutorialStep == 1 ? rules->GetEntirColumn(middle) : rules->GetEntireRow(middle);
    // Only occupied cells are cleared, and before the tray is filled, so that the new shapes have
    // the whole line to go to.
    for (auto& cell : line)
        if (cell && !cell->isAvailable) cell->Clear();
    tray->ClearAllShapeContainers();
    // Shapes still queued must go, or step 1 would add its full set behind them.
    tray->upcomingBlockShapes.clear();
    tray->PrepareShapeContainer(tutorialStep);
}

void GamePlayUI::ContinueGamePlay() {
    if (!PressGuard::Admit()) return;
    UIController* screens = UIController::Instance();
    // Tested before the screen is hidden, because without a UI controller nothing would take its
    // place.
    if (!screens) return;
    // The tutorial is over: its screen goes, and the chosen mode starts as from the home screen.
    UIExtentions::Deactivate(GetSceneObject());
    screens->LoadGamePlay(screens->cachedSelectedMode);
}

}  // namespace Tilvane::Tutorial
