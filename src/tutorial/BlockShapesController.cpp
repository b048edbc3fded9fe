/*
 * Feeds the tutorial's tray from a fixed list of shapes. PrepareShapeContainer sets the step,
 * rebuilds the pool, queues it and fills the slots, and GetBlockShape then takes shapes from the
 * front of the queue.
 */
#include "src/tutorial/BlockShapesController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/game/ShapeContainer.h"
#include "src/tutorial/BlockShape.h"
#include "src/tutorial/GamePlayUI.h"

namespace Tilvane::Tutorial {

BlockShapesController::BlockShapesController() {
    // Invoke in PrepareShapePool names this operation by its string, so it is registered before
    // any step is prepared.
    RegisterOperation(kShowDragTip, &BlockShapesController::ShowDragTip);
}

PlayContext BlockShapesController::Context() const { return GamePlayUI::Context(); }

void BlockShapesController::OnEnable() {
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
}

void BlockShapesController::GamePlayUI_OnShapePlacedEvent() {
    Invoke(kUpdateShapeContainers, 0.1);
    totalShapesPlaced += 1;
}

void BlockShapesController::PrepareShapeContainer(int tutorialStep) {
    currentTutorialStep = tutorialStep;
    const GameModeSettings* mode = Context().mode;
    shapeInactiveScale = Engine::Vector3::One() * (mode ? mode->shapeInactiveSize : 0.5f);
    PrepareShapePool();
    PrepareUpcomingShapes();
    FillAllShapeContainers();
}

void BlockShapesController::PrepareShapePool() {
    auto refill = [this] {
        blockShapesPool.clear();
        for (auto& shape : tutorialBlockShapes_1)
            if (shape) blockShapesPool.emplace_back(shape->GetSceneObject());
    };
    // Step 1 does not empty the queue or the slots itself, so RetryStep does that before it
    // prepares the step again.
    if (currentTutorialStep == 1) {
        refill();
        Invoke(kShowDragTip, kDragTipDelay);
    } else if (currentTutorialStep == 2) {
        blockShapesPool.clear();
        upcomingBlockShapes.clear();
        ClearAllShapeContainers();
        refill();
    }
}

void BlockShapesController::PrepareUpcomingShapes() {
    // Appends to the queue: with three shapes still waiting, another three would make six.
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(), blockShapesPool.end());
}

Tilvane::BlockShape* BlockShapesController::GetBlockShape() {
    while (!upcomingBlockShapes.empty()) {
        Engine::Ref<Engine::SceneObject> next = upcomingBlockShapes.front();
        // Removed before it is tested, so an empty entry or a shape that cannot be created is
        // passed over and the loop still ends.
        upcomingBlockShapes.erase(upcomingBlockShapes.begin());
        if (!next) continue;
        // Step 2 sets 90 degrees whatever the shape's own angle; otherwise its own z angle is
        // kept.
        const float rotation = currentTutorialStep == 2 ? 90.0f : next->GetTransform()->LocalEulerAngles().z;
        if (Tilvane::BlockShape* shape = CreateShape(*next, rotation)) return shape;
    }
    return nullptr;
}

void BlockShapesController::ShowDragTip() {
    GamePlayUI* ui = GamePlayUI::Instance();
    if (ui && ui->shapeDragHandImage) ui->shapeDragHandImage->SetActive(true);
}

void BlockShapesController::ClearAllShapeContainers() {
    for (auto& slot : allShapeContainers)
        if (slot) slot->Reset();
}

void BlockShapesController::OnNoShapeFits() {
    // Shapes left that fit nowhere, with the open line unfinished: the player could never go on.
    if (IsAllShapeContainerEmpty()) return;
    // An empty tray has returned above, so a retry never interrupts a line that the last shape has
    // just filled.
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->RetryStep();
}

}  // namespace Tilvane::Tutorial
