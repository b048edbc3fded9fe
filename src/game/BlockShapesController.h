#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/game/BlockShapeInfo.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/PlayContext.h"
#include "src/game/ShapeContainer.h"
#include "src/game/ShapeInfo.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

class BlockShape;
class BlockShapePlacementChecker;
class ShapeContainer;
struct ProgressData;

/// The tray: which shapes appear (a shuffled bag over a weighted pool), filling and refilling the slots,
/// restoring and reporting them for saved games, dimming shapes that fit nowhere and ending the game when
/// none fits; in the bomb mode it also paces the bombs by counting placements.
class BlockShapesController : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BlockShapesController)
    BlockShapesController();

    /// The game this tray belongs to: its mode's settings and board rules.
    virtual PlayContext Context() const { return PlayContext::Game(); }

    /// Prepares the tray for a game starting now; `progressData` is the saved game, or null.
    void PrepareShapeContainer(const ProgressData* progressData);
    void PrepareShapeContainer() { PrepareShapeContainer(nullptr); }
    virtual void PrepareShapePool();
    virtual void PrepareUpcomingShapes();
    /// The next shape of the bag, newly created with a random quarter turn; null when the pool is empty.
    virtual BlockShape* GetBlockShape();
    /// A new shape of that entry's template turned to `rotation` degrees; the bag is not touched.
    BlockShape* GetBlockShape(const BlockShapeInfo& info, float rotation);
    void FillAllShapeContainers();
    void FillShapeInContainer(ShapeContainer* shapeContainer);
    void FillLastShapeContainer();
    /// Restores a saved tray (one entry per slot, in tray order).
    void FillAllShapeContainers(const std::vector<ShapeInfo>& currentShapesInfo);
    void FillShapeInContainer(ShapeContainer* shapeContainer, const BlockShapeInfo* info, float rotation);
    /// The refill 0.1 s after a placement; schedules the fit check 0.5 s later.
    void UpdateShapeContainers();
    /// Moves the held shapes towards the front, keeping their order, then refills the last slot.
    void ReorderShapeContainer();
    bool IsAllShapeContainerEmpty() const;
    /// Dims every held shape that fits nowhere; whether any fits.
    bool CheckBlockShapeCanPlaced();
    /// Ends the game when no held shape fits.
    void CheckAllShapesCanbePlaced();
    /// What the tray does when no held shape fits anywhere: the game ends.
    virtual void OnNoShapeFits();
    std::vector<ShapeInfo> GetCurrentShapesInfo() const;
    /// Sends every shape a finger holds back to its slot, its preview ended.
    void ReturnHeldShapes();
    int GetTotalShapesPlaced() const { return totalShapesPlaced; }
    /// Empties the tray, forgets pool and bag, cancels the pending refill and fit check, and counts from 0.
    void ResetGame();
    /// Handler of a placement: schedules the refill, counts, and paces the bombs.
    virtual void GamePlayUI_OnShapePlacedEvent();

    std::vector<Engine::Ref<ShapeContainer>> allShapeContainers;
    Engine::Ref<BlockShapePlacementChecker> blockShapePlacementChecker;
    std::vector<Engine::Ref<Engine::SceneObject>> blockShapesPool;
    std::vector<Engine::Ref<Engine::SceneObject>> upcomingBlockShapes;
    Engine::Vector3 shapeInactiveScale{1, 1, 1};
    bool hasInitialized = false;
    int totalShapesPlaced = 0;

    static constexpr const char* kUpdateShapeContainers = "UpdateShapeContainers";
    static constexpr const char* kCheckAllShapesCanbePlaced = "CheckAllShapesCanbePlaced";
    /// Stored once the bomb tip has been shown.
    static constexpr const char* kBombTipKey = "bombTip";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A new shape from `shapeTemplate` turned to `rotation` degrees, laid out for the board.
    BlockShape* CreateShape(const Engine::SceneObject& shapeTemplate, float rotation);
    /// The subscription to the placements of the game this tray belongs to.
    Engine::Subscription shapePlaced_;

private:
    void AddToPool(const std::vector<BlockShapeInfo>& list, bool advanced);
    void PutInContainer(ShapeContainer* slot, BlockShape* shape, float startX, float duration, float delay);
};

}  // namespace Tilvane
