/*
 * Builds the tray object with its checker and controller, then adds the slots in a row and hands
 * each one to the controller.
 */
#include "src/scene/ShapeTrayBuilder.h"

#include <string>

#include "engine/core/Scene.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GameScreenBuilder.h"
#include "src/game/ShapeContainer.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/UiBuilder.h"

namespace Tilvane {

namespace {
using L = GameScreenLayout;
}

BlockShapesController* ShapeTrayBuilder::Build(Engine::Scene& scene, Engine::SceneObject* screen) {
    Engine::SceneObject* tray = UiBuilder::Rect(
        scene, "Tray", screen,
        UiPlacement::At({0.5f, 0.5f}, {0, L::kTrayCentreY}, {kSlotCount * L::kSlotPitch, L::kSlotSize}));
    // The checker first: the controller takes it from its own object when it is created.
    tray->AddComponent<BlockShapePlacementChecker>();
    auto* controller = tray->AddComponent<BlockShapesController>();

    // Centres the row on the tray: with 3 slots and a pitch of 360 the first sits at -360 and the
    // others at 0 and 360. Slots of 300 leave gaps of 60.
    const float first = -(kSlotCount - 1) * L::kSlotPitch / 2;
    for (int i = 0; i < kSlotCount; ++i) {
        ShapeContainer* slot =
            GameScreenBuilder::CreateShapeContainer(tray, i, first + i * L::kSlotPitch, L::kSlotSize);
        slot->GetSceneObject()->SetName("TraySlot" + std::to_string(i));
        UiBuilder::AddThemedImage(slot->GetSceneObject(), "TraySlot");
        // Appended from left to right, so the position in this list equals the slot's index.
        controller->allShapeContainers.emplace_back(slot);
    }
    return controller;
}

}  // namespace Tilvane
