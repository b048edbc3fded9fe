#include "src/game/GameComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/game/Block.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/Bomb.h"
#include "src/game/BombRingEffect.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreAnimator.h"
#include "src/game/ScoreManager.h"
#include "src/game/ShapeContainer.h"
#include "src/game/TimeModeProgresssBar.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
namespace Tilvane {

namespace {

void RegisterBoard(Engine::ComponentTypeRegistry& r) {
    r.Add<GamePlay>("GamePlay")
        .Field("boardGenerator", &GamePlay::boardGenerator)
        .Field("blockShapeController", &GamePlay::blockShapeController)
        .Field("bombTemplate", &GamePlay::bombTemplate);
    r.Add<BoardGenerator>("BoardGenerator")
        .Field("blockTemplate", &BoardGenerator::blockTemplate)
        .Field("blockRoot", &BoardGenerator::blockRoot);
    r.Add<Block>("Block")
        .Field("defaultSpriteTag", &Block::defaultSpriteTag)
        .Field("thisCollider", &Block::thisCollider)
        .Field("blockImage", &Block::blockImage);
    r.Add<Bomb>("Bomb").Field("txtCounter", &Bomb::txtCounter).Field("ringParticle", &Bomb::ringParticle);
    r.Add<BombRingEffect>("BombRingEffect");
}

void RegisterTray(Engine::ComponentTypeRegistry& r) {
    r.Add<BlockShapePlacementChecker>("BlockShapePlacementChecker");
    r.Add<BlockShapesController>("BlockShapesController")
        .Field("allShapeContainers", &BlockShapesController::allShapeContainers)
        .Field("blockShapePlacementChecker", &BlockShapesController::blockShapePlacementChecker)
        .Field("shapeInactiveScale", &BlockShapesController::shapeInactiveScale);
    r.Add<ShapeContainer>("ShapeContainer").Field("blockParent", &ShapeContainer::blockParent);
}

void RegisterController(Engine::ComponentTypeRegistry& r) {
    r.Add<GamePlayUI>("GamePlayUI")
        .Field("gamePlay", &GamePlayUI::gamePlay)
        .Field("scoreManager", &GamePlayUI::scoreManager)
        .Field("timeModeProgresssBar", &GamePlayUI::timeModeProgresssBar)
        .Handler("OnPauseButtonPressed", &GamePlayUI::OnPauseButtonPressed);
    r.Add<ScoreManager>("ScoreManager")
        .Field("txtScore", &ScoreManager::txtScore)
        .Field("txtBestScore", &ScoreManager::txtBestScore)
        .Field("scoreIterationWait", &ScoreManager::scoreIterationWait)
        .Field("scoreAnimator", &ScoreManager::scoreAnimator);
    r.Add<ScoreAnimator>("ScoreAnimator")
        .Field("txtAnimatingScore", &ScoreAnimator::txtAnimatingScore)
        .Field("scoereAnim", &ScoreAnimator::scoereAnim);
    r.Add<TimeModeProgresssBar>("TimeModeProgresssBar").Field("imgTimerBar", &TimeModeProgresssBar::imgTimerBar);
    r.Add<InputManager>("InputManager");
    r.Add<GameProgressTracker>("GameProgressTracker");
}

}  // namespace

void RegisterGameComponentTypes(Engine::ComponentTypeRegistry& registry) {
    RegisterBoard(registry);
    RegisterTray(registry);
    RegisterController(registry);
}

}  // namespace Tilvane
