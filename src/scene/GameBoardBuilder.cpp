#include "src/scene/GameBoardBuilder.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/game/Block.h"
#include "src/game/BoardGenerator.h"
#include "src/game/Bomb.h"
#include "src/game/GamePlay.h"
#include "src/scene/BoardPanelFitter.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/RingPulse.h"
#include "src/scene/UiBuilder.h"
#include "src/themes/ThemeManager.h"

namespace Tilvane {

namespace {
using L = GameScreenLayout;
}

GamePlay* GameBoardBuilder::Build(Engine::Scene& scene, Engine::SceneObject* screen, Engine::SceneObject* templates) {
    Engine::SceneObject* panel = UiBuilder::Rect(
        scene, "BoardPanel", screen,
        UiPlacement::At({0.5f, 0.5f}, {0, L::kBoardCentreY}, {L::kBoardDefaultEdge, L::kBoardDefaultEdge}));
    UiBuilder::AddImage(panel, "board_panel");
    panel->AddComponent<BoardPanelFitter>()->margin = L::kBoardMargin;

    Engine::SceneObject* board = UiBuilder::Rect(scene, "Board", panel, UiPlacement::Stretch());
    // The cells are centred on the root's origin, so the root is a point at the panel's centre.
    Engine::SceneObject* root = UiBuilder::Rect(scene, "BlockRoot", board, UiPlacement::At({0.5f, 0.5f}, {}, {0, 0}));

    auto* generator = board->AddComponent<BoardGenerator>();
    generator->blockTemplate = BuildBlockTemplate(scene, templates);
    generator->blockRoot = root;
    auto* gamePlay = board->AddComponent<GamePlay>();
    gamePlay->boardGenerator = generator;
    gamePlay->bombTemplate = BuildBombTemplate(scene, templates);
    return gamePlay;
}

Engine::SceneObject* GameBoardBuilder::BuildBlockTemplate(Engine::Scene& scene, Engine::SceneObject* templates) {
    Engine::SceneObject* cell = UiBuilder::Rect(scene, "BlockTemplate", templates, UiPlacement::At({0.5f, 0.5f}, {}, {100, 100}));
    cell->SetActive(false);
    // The background shows the empty-cell sprite of the theme; the board generator sets it on every copy.
    auto* background = cell->AddComponent<Engine::Image>();
    background->SetSpriteByName(ThemeManager::DefaultThemeSpriteName(kEmptyCellTag));
    background->SetRaycastTarget(false);
    cell->AddComponent<Engine::BoxCollider2D>()->SetSize({100, 100});

    Engine::SceneObject* piece = UiBuilder::Rect(scene, "BlockImage", cell, UiPlacement::Stretch());
    auto* pieceImage = piece->AddComponent<Engine::Image>();
    pieceImage->SetRaycastTarget(false);
    pieceImage->SetEnabled(false);

    auto* block = cell->AddComponent<Block>();
    block->defaultSpriteTag = kEmptyCellTag;
    block->assignedSpriteTag = kEmptyCellTag;
    block->blockImage = pieceImage;
    return cell;
}

Engine::SceneObject* GameBoardBuilder::BuildBombTemplate(Engine::Scene& scene, Engine::SceneObject* templates) {
    Engine::SceneObject* bomb = UiBuilder::Rect(scene, "BombTemplate", templates, UiPlacement::Stretch());
    bomb->SetActive(false);
    UiBuilder::AddImage(bomb, "bomb");

    Engine::SceneObject* ring = UiBuilder::Rect(scene, "BombRing", bomb, UiPlacement::Stretch(-6));
    UiBuilder::AddImage(ring, "bomb_ring");
    ring->AddComponent<RingPulse>();
    ring->SetActive(false);

    UiPlacement counterPlace = UiPlacement::Stretch();
    counterPlace.position = {0, -6};
    Engine::Text* counter = UiBuilder::AddText(UiBuilder::Rect(scene, "BombCounter", bomb, counterPlace), "9",
                                               UiTextStyle{44, true});

    auto* component = bomb->AddComponent<Bomb>();
    component->txtCounter = counter;
    component->ringParticle = ring;
    return bomb;
}

}  // namespace Tilvane
