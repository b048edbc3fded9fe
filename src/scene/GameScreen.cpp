/*
 * Builds the object tree of the game screen and then links its pieces. Build puts the two
 * controllers on the screen object, lets the header, board, tray and floating-score builders add
 * their parts in turn, and stores what they return in those controllers. The background is made
 * before the visible parts, so it lies beneath them.
 */
#include "src/scene/GameScreen.h"

#include "engine/core/Scene.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ScoreManager.h"
#include "src/scene/FloatingScoreBuilder.h"
#include "src/scene/GameBoardBuilder.h"
#include "src/scene/GameHeaderBuilder.h"
#include "src/scene/GameModeLabel.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/ShapeTrayBuilder.h"
#include "src/scene/UiBuilder.h"

namespace Tilvane {

namespace {
using L = GameScreenLayout;
}

GamePlayUI* GameScreen::Build(Engine::Scene& scene, Engine::SceneObject* canvas) {
    Engine::SceneObject* screen = UiBuilder::Rect(scene, "GameScreen", canvas, UiPlacement::Stretch());
    // The controller first: parts made below may look it up as they are created.
    auto* controller = screen->AddComponent<GamePlayUI>();
    auto* scoreManager = screen->AddComponent<ScoreManager>();
    UiBuilder::AddThemedImage(UiBuilder::Rect(scene, "Background", screen, UiPlacement::Stretch()),
                              "Background");

    // Copied by the board at run time, never shown themselves.
    Engine::SceneObject* templates = scene.CreateObject("Templates", screen, true);
    // Switched off before the board builder receives it, so whatever is placed under it is
    // inactive in the scene from the start.
    templates->SetActive(false);

    GameHeaderBuilder::Parts header = GameHeaderBuilder::Build(scene, screen);
    GamePlay* gamePlay = GameBoardBuilder::Build(scene, screen, templates);
    gamePlay->blockShapeController = ShapeTrayBuilder::Build(scene, screen);
    BuildModeLabel(scene, screen);
    ScoreAnimator* floating = FloatingScoreBuilder::Build(scene, screen);
    // Drawn last but one: the templates holder stays at the end, where it is never drawn.
    templates->SetAsLastSibling();

    // The links wait until here because the header's texts and the score animator exist only once
    // their builders have run.
    scoreManager->txtScore = header.txtScore;
    scoreManager->txtBestScore = header.txtBestScore;
    scoreManager->scoreAnimator = floating;

    controller->gamePlay = gamePlay;
    controller->scoreManager = scoreManager;
    controller->timeModeProgresssBar = header.timer;
    return controller;
}

void GameScreen::BuildModeLabel(Engine::Scene& scene, Engine::SceneObject* screen) {
    // Pinned to the bottom centre: with the pivot in the middle, a centre at 92 and a height of 72
    // make the label reach from 56 to 128 above the edge.
    Engine::SceneObject* label =
        UiBuilder::Rect(scene, "ModeText", screen, UiPlacement::At({0.5f, 0}, {0, L::kModeY}, {700, 72}));
    UiBuilder::ThemeColor(UiBuilder::AddText(label, "", UiTextStyle{L::kModeFontSize, true}), "ModeText");
    // Added after the text, because txtMode is not set here and GameModeLabel::Awake looks for the
    // text on its own object.
    label->AddComponent<GameModeLabel>();
}

}  // namespace Tilvane
