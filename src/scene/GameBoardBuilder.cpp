/*
 * Assembles the board of the game screen as a chain of nested objects: the themed panel, the board
 * stretched over it and the root for the cells. The generator and the game rules sit together on
 * the board object and are wired to each other and to their templates here. The finished rules
 * component is returned to the caller.
 */
#include "src/scene/GameBoardBuilder.h"

#include "engine/core/Scene.h"
#include "src/game/BoardGenerator.h"
#include "src/game/GamePlay.h"
#include "src/game/GameScreenBuilder.h"
#include "src/scene/BoardPanelFitter.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/UiBuilder.h"

namespace Tilvane {

namespace {
using L = GameScreenLayout;
}

GamePlay* GameBoardBuilder::Build(Engine::Scene& scene, Engine::SceneObject* screen,
                                  Engine::SceneObject* templates) {
    // The default edge is only the starting size; BoardPanelFitter replaces it when a game starts.
    Engine::SceneObject* panel = UiBuilder::Rect(
        scene, "BoardPanel", screen,
        UiPlacement::At({0.5f, 0.5f}, {0, L::kBoardCentreY}, {L::kBoardDefaultEdge, L::kBoardDefaultEdge}));
    UiBuilder::AddThemedImage(panel, "BoardPanel");
    panel->AddComponent<BoardPanelFitter>()->margin = L::kBoardMargin;

    // Stretched, so the board follows each resize of the panel without a fitter of its own.
    Engine::SceneObject* board = UiBuilder::Rect(scene, "Board", panel, UiPlacement::Stretch());
    // The cells are centred on the root's origin, so the root is a point at the panel's centre.
    Engine::SceneObject* root =
        UiBuilder::Rect(scene, "BlockRoot", board, UiPlacement::At({0.5f, 0.5f}, {}, {0, 0}));

    auto* generator = board->AddComponent<BoardGenerator>();
    generator->blockTemplate = GameScreenBuilder::CreateBlockTemplate(templates);
    generator->blockRoot = root;
    auto* gamePlay = board->AddComponent<GamePlay>();
    gamePlay->boardGenerator = generator;
    gamePlay->bombTemplate = GameScreenBuilder::CreateBombTemplate(templates);
    return gamePlay;
}

}  // namespace Tilvane
