#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "src/game/BlockShapesController.h"

namespace Tilvane::Tutorial {

class BlockShape;

/// The tutorial's tray: the game's tray offering the tutorial's shapes once each, in order and unshuffled,
/// turned a quarter in step 2; its bag never refills by itself, and a shape that fits nowhere is dimmed
/// and never ends anything. Should the shapes left fit nowhere while the open line is still unfinished,
/// the step is offered again from an empty line, so the tutorial can always be finished.
class BlockShapesController : public Tilvane::BlockShapesController {
public:
    ENGINE_COMPONENT_CLONE(BlockShapesController)
    BlockShapesController();

    PlayContext Context() const override;
    /// Prepares the tray for `tutorialStep` and fills it.
    void PrepareShapeContainer(int tutorialStep);
    void PrepareShapePool() override;
    void PrepareUpcomingShapes() override;
    /// The next shape of the bag (turned a quarter in step 2), or null once the bag is empty.
    Tilvane::BlockShape* GetBlockShape() override;
    /// Shows the pointing hand.
    void ShowDragTip();
    /// Empties every slot.
    void ClearAllShapeContainers();
    void GamePlayUI_OnShapePlacedEvent() override;

    std::vector<Engine::Ref<BlockShape>> tutorialBlockShapes_1;
    int currentTutorialStep = 0;

    static constexpr const char* kShowDragTip = "ShowDragTip";
    static constexpr double kDragTipDelay = 1.0;

    void OnEnable() override;

protected:
    void OnNoShapeFits() override;
};

}  // namespace Tilvane::Tutorial
