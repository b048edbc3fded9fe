/*
 * Tells the scene loader which tutorial components exist, under which names, and which of their
 * members a scene can fill in. The "Tutorial." prefix keeps Block, BlockShape and the others apart
 * from the game classes of the same name. Renaming a string here breaks the scenes that use it.
 */
#include "src/tutorial/TutorialComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/tutorial/Block.h"
#include "src/tutorial/BlockShape.h"
#include "src/tutorial/BlockShapePlacementChecker.h"
#include "src/tutorial/BlockShapesController.h"
#include "src/tutorial/BoardGenerator.h"
#include "src/tutorial/DragHand.h"
#include "src/tutorial/GamePlay.h"
#include "src/tutorial/GamePlayUI.h"
#include "src/tutorial/ShapeContainer.h"

namespace Tilvane::Tutorial {

void RegisterTutorialComponentTypes(Engine::ComponentTypeRegistry& r) {
    r.Add<GamePlayUI>("Tutorial.GamePlayUI")
        .Field("gamePlay", &GamePlayUI::gamePlay)
        .Field("boardHighlightImage", &GamePlayUI::boardHighlightImage)
        .Field("shapeDragHandImage", &GamePlayUI::shapeDragHandImage)
        .Field("txtTutorialText1", &GamePlayUI::txtTutorialText1)
        .Field("txtTutorialText2", &GamePlayUI::txtTutorialText2)
        .Field("tutorialCompletePopup", &GamePlayUI::tutorialCompletePopup)
        .Handler("ContinueGamePlay", &GamePlayUI::ContinueGamePlay);
    // Both references must hold the tutorial's own types: GamePlayUI casts them, and StartTutorial
    // returns before building anything if either cast fails.
    r.Add<GamePlay>("Tutorial.GamePlay")
        .Field("boardGenerator", &GamePlay::boardGenerator)
        .Field("blockShapeController", &GamePlay::blockShapeController);
    r.Add<BoardGenerator>("Tutorial.BoardGenerator")
        .Field("blockTemplate", &BoardGenerator::blockTemplate)
        .Field("blockRoot", &BoardGenerator::blockRoot);
    // Without thisCollider, Lock only dims the cell and IsLocked stays false.
    r.Add<Block>("Tutorial.Block")
        .Field("defaultSpriteTag", &Block::defaultSpriteTag)
        .Field("thisCollider", &Block::thisCollider)
        .Field("blockImage", &Block::blockImage)
        .Field("clearParticle", &Block::clearParticle);
    r.Add<BlockShape>("Tutorial.BlockShape")
        .Field("rowSize", &BlockShape::rowSize)
        .Field("columnSize", &BlockShape::columnSize)
        .Field("spriteTag", &BlockShape::spriteTag);
    r.Add<ShapeContainer>("Tutorial.ShapeContainer").Field("blockParent", &ShapeContainer::blockParent);
    r.Add<BlockShapePlacementChecker>("Tutorial.BlockShapePlacementChecker");
    // The order of tutorialBlockShapes_1 is the order in which the shapes are offered, in both
    // steps.
    r.Add<BlockShapesController>("Tutorial.BlockShapesController")
        .Field("allShapeContainers", &BlockShapesController::allShapeContainers)
        .Field("blockShapePlacementChecker", &BlockShapesController::blockShapePlacementChecker)
        .Field("tutorialBlockShapes_1", &BlockShapesController::tutorialBlockShapes_1);
    // Both ends are needed: with either one empty, the glide loop ends at once and the hand stays
    // where it is.
    r.Add<DragHand>("Tutorial.DragHand").Field("from", &DragHand::from).Field("to", &DragHand::to);
}

}  // namespace Tilvane::Tutorial
