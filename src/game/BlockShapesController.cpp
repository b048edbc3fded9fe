/*
 * Keeps a tray of slots supplied with shapes and finds out when none of the held shapes fits the
 * board any more. Shapes come from a weighted pool that is copied and shuffled into a bag; the bag
 * is drawn from the front and refilled from the pool once it is empty. Each placement starts a
 * chain of two delayed calls, the refill after 0.1 s and the fit check 0.5 s after that refill.
 * PrepareShapeContainer has to run first in a game because it builds the pool, and ResetGame has
 * to run between games or the old pool is kept.
 */
#include "src/game/BlockShapesController.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/ProgressData.h"
#include "src/game/ShapeContainer.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/ui/UIController.h"
#include "src/utils/Extensions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

static const char* const kUpdate = BlockShapesController::kUpdateShapeContainers;
static const char* const kCheck = BlockShapesController::kCheckAllShapesCanbePlaced;

// Invoke, IsInvoking and CancelInvoke address the two delayed steps by name, so each name is tied
// to its method here, before anything can be scheduled.
BlockShapesController::BlockShapesController() {
    RegisterOperation(kUpdate, &BlockShapesController::UpdateShapeContainers);
    RegisterOperation(kCheck, &BlockShapesController::CheckAllShapesCanbePlaced);
}

void BlockShapesController::Awake() {
    if (!blockShapePlacementChecker) blockShapePlacementChecker = GetComponent<BlockShapePlacementChecker>();
}

void BlockShapesController::OnEnable() {
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
}

void BlockShapesController::OnDisable() { shapePlaced_.Reset(); }

void BlockShapesController::PrepareShapeContainer(const ProgressData* progressData) {
    const GameModeSettings* mode = Context().mode;
    // Set before any slot is filled, because PutInContainer reads it for each new shape; without a
    // mode the shapes rest at half size.
    shapeInactiveScale = Engine::Vector3::One() * (mode ? mode->shapeInactiveSize : 0.5f);
    PrepareShapePool();
    PrepareUpcomingShapes();
    if (!progressData) {
        FillAllShapeContainers();
    } else {
        FillAllShapeContainers(progressData->currentShapesInfo);
        // Carrying the saved count on keeps the bomb rhythm: with a bomb every 5 moves, a game
        // saved at 3 gets its next one after 2 more placements.
        totalShapesPlaced = progressData->totalShapesPlaced;
    }
}

// Weights work by repetition: an entry of weight 3 beside one of weight 1 fills three of the four
// places in the pool. A weight of 0 or less adds nothing.
void BlockShapesController::AddToPool(const std::vector<BlockShapeInfo>& list, bool advanced) {
    for (const BlockShapeInfo& info : list) {
        if (!info.blockShape) continue;
        for (int i = 0; i < info.spawnProbability; ++i) {
            blockShapesPool.push_back(info.blockShape);
            if (auto* shape = info.blockShape->GetComponent<BlockShape>()) {
                // Written to the template itself, so the copies that CreateShape makes later start
                // out with the tag and the flag.
                shape->spriteTag = info.blockSpriteTag;
                if (advanced) shape->isAdvanceShape = true;
            }
        }
    }
}

void BlockShapesController::PrepareShapePool() {
    // A second pass would append every entry again and double the pool. The flag is set only after
    // the lists were read, so a call made while there is no GamePlayUI can be repeated later.
    if (hasInitialized) return;
    GamePlayUI* ui = GamePlayUI::Instance();
    if (!ui) return;
    if (ui->currentModeSettings.standardShapeAllowed) AddToPool(ui->GetStandardBlockShapesInfo(), false);
    if (ui->currentModeSettings.advancedShapeAllowed) AddToPool(ui->GetAdvancedBlockShapesInfo(), true);
    hasInitialized = true;
}

void BlockShapesController::PrepareUpcomingShapes() {
    // The pool is copied and not consumed, so every refill holds each entry as often as its weight
    // says. Shapes still in the bag stay there and are shuffled in with the new ones.
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(), blockShapesPool.end());
    Utils::Extensions::Shuffle(upcomingBlockShapes);
}

BlockShape* BlockShapesController::CreateShape(const Engine::SceneObject& shapeTemplate, float rotation) {
    Engine::SceneObject* copy = GetSceneObject()->GetScene()->Instantiate(shapeTemplate);
    // GetCurrentShapesInfo saves this name and restoring looks the template up by it, so it must
    // equal the template's name exactly.
    copy->SetName(shapeTemplate.Name());
    copy->GetTransform()->SetLocalEulerAngles({0, 0, rotation});
    BlockShape* shape = copy->GetComponent<BlockShape>();
    // Without a BlockShape the copy is of no use to the tray; it is destroyed so that it does not
    // stay behind in the scene.
    if (!shape) {
        copy->GetScene()->Destroy(copy);
        return nullptr;
    }
    // Laid out at once so that a fit check in this same frame probes the board-size layout.
    shape->PrepareBlockShape();
    if (blockShapePlacementChecker) blockShapePlacementChecker->PrepareShape(shape);
    return shape;
}

BlockShape* BlockShapesController::GetBlockShape() {
    // The refill happens at most once per call, ahead of the loop. If no template yields a shape,
    // the loop drains the bag and the result is null instead of an endless search.
    if (upcomingBlockShapes.empty()) PrepareUpcomingShapes();
    // A pool without shapes (both lists off, empty or all weights 0) leaves the slot empty.
    while (!upcomingBlockShapes.empty()) {
        // Held as a reference of its own, since the erase on the next line would invalidate one
        // into the vector.
        Engine::Ref<Engine::SceneObject> next = upcomingBlockShapes.front();
        upcomingBlockShapes.erase(upcomingBlockShapes.begin());
        if (!next) continue;
        const int r = Engine::Random::Range(0, 4);
        if (BlockShape* shape = CreateShape(*next, 90.0f * static_cast<float>(r))) return shape;
    }
    return nullptr;
}

BlockShape* BlockShapesController::GetBlockShape(const BlockShapeInfo& info, float rotation) {
    return info.blockShape ? CreateShape(*info.blockShape, rotation) : nullptr;
}

// Hands the shape to the slot at once and only then lets it slide in from `startX` to 0, so the
// slot already holds it while the tween is still waiting or running.
void BlockShapesController::PutInContainer(ShapeContainer* slot, BlockShape* shape, float startX,
                                           float duration, float delay) {
    Engine::SceneObject* object = shape->GetSceneObject();
    object->SetParent(slot->blockParent ? slot->blockParent->GetSceneObject() : slot->GetSceneObject(),
                      false);
    slot->blockShape = shape;
    Engine::Transform* t = object->GetTransform();
    // A long shape rests a little smaller, clear of its slot's edges.
    const float cap = shape->RestingScale();
    // The smaller scale wins: an inactive scale of 0.5 with a cap of 0.4 gives 0.4, while a cap of
    // 0.6 leaves 0.5. Only x is compared, as the inactive scale is uniform.
    t->SetLocalScale(shapeInactiveScale.x > cap ? Engine::Vector3::One() * cap : shapeInactiveScale);
    if (Engine::RectTransform* rect = object->GetRectTransform()) {
        rect->SetAnchoredPosition3D({startX, 0, 0});
        ZVTweenExtentions::AnchorX(rect, 0, duration)->SetDelay(delay)->SetEase(UITween::Ease::EaseOut);
    } else {
        // Without a RectTransform there is no anchor to animate, so the shape goes straight to its
        // place and the start, duration and delay have no effect.
        t->SetLocalPosition({0, 0, 0});
    }
}

void BlockShapesController::FillShapeInContainer(ShapeContainer* shapeContainer) {
    // Checked before drawing, so that an occupied slot does not use up a shape of the bag.
    if (!shapeContainer || !shapeContainer->IsEmpty()) return;
    if (BlockShape* shape = GetBlockShape()) PutInContainer(shapeContainer, shape, 1500, 0.5f, 0.3f);
}

void BlockShapesController::FillShapeInContainer(ShapeContainer* shapeContainer, const BlockShapeInfo* info,
                                                 float rotation) {
    if (!shapeContainer || !shapeContainer->IsEmpty() || !info) return;
    if (BlockShape* shape = GetBlockShape(*info, rotation))
        PutInContainer(shapeContainer, shape, 1500, 0.5f, 0.3f);
}

void BlockShapesController::FillAllShapeContainers() {
    for (auto& slot : allShapeContainers) FillShapeInContainer(slot.Get());
}

void BlockShapesController::FillAllShapeContainers(const std::vector<ShapeInfo>& currentShapesInfo) {
    GamePlayUI* ui = GamePlayUI::Instance();
    // Stops at the shorter of the two lists: surplus saved entries are ignored and surplus slots
    // are left as they are.
    for (size_t i = 0; i < currentShapesInfo.size() && i < allShapeContainers.size(); ++i) {
        const ShapeInfo& e = currentShapesInfo[i];
        std::vector<BlockShapeInfo> list;
        if (ui) list = e.isAdvanceShape ? ui->GetAdvancedBlockShapesInfo() : ui->GetStandardBlockShapesInfo();
        const BlockShapeInfo* found = nullptr;
        // An empty name stands for a slot that held nothing when the game was saved.
        if (!e.shapeName.empty())
            for (const BlockShapeInfo& info : list)
                if (info.blockShape && info.blockShape->Name() == e.shapeName) {
                    // Points into `list`, which is rebuilt for each slot, so it may be used only
                    // within this pass of the loop.
                    found = &info;
                    break;
                }
        // If no template matched, `found` is null and the slot stays empty; no random shape takes
        // its place.
        FillShapeInContainer(allShapeContainers[i].Get(), found, e.shapeRotation);
    }
    // Called for the dimming alone. The result is ignored, so restoring a tray does not end the
    // game from here.
    CheckBlockShapeCanPlaced();
}

void BlockShapesController::FillLastShapeContainer() {
    if (allShapeContainers.empty()) return;
    ShapeContainer* last = allShapeContainers.back().Get();
    if (!last || !last->IsEmpty()) return;
    if (BlockShape* shape = GetBlockShape()) PutInContainer(last, shape, 300, 0.3f, 0.1f);
}

void BlockShapesController::GamePlayUI_OnShapePlacedEvent() {
    Invoke(kUpdate, 0.1);
    totalShapesPlaced += 1;
    GamePlayUI* ui = GamePlayUI::Instance();
    if (ui && ui->currentGameMode == GameMode::Blast) {
        const int every = ui->addBombAfterMoves();
        // With `every` at 5, placements 5, 10 and 15 bring a bomb. The test for a positive value
        // comes first because a remainder by 0 is undefined.
        if (every > 0 && totalShapesPlaced % every == 0) {
            if (GamePlay* gamePlay = GamePlay::Instance()) gamePlay->PlaceBombAtRandomPlace();
            // The first bomb of the install comes with a word on what it does.
            if (!Engine::PlayerPrefs::HasKey(kBombTipKey)) {
                if (UIController* screens = UIController::Instance()) screens->ShowBombPlaceTip();
                Engine::PlayerPrefs::SetInt(kBombTipKey, 1);
            }
        }
    }
}

void BlockShapesController::UpdateShapeContainers() {
    const GameModeSettings* mode = Context().mode;
    // Unless the mode keeps the tray filled, used slots stay empty until the last shape is gone,
    // and then all are filled together.
    if (IsAllShapeContainerEmpty())
        FillAllShapeContainers();
    else if (mode && mode->alwaysKeepFilled)
        ReorderShapeContainer();
    // Scheduled even when nothing was refilled, because the placement itself has changed which of
    // the remaining shapes fit.
    Invoke(kCheck, 0.5);
}

// Each shape moves into the first gap before it. With slot 0 empty and shapes in 1 and 2, the
// shape of 1 goes to 0, the walk resumes at 1, finds it empty, and moves the shape of 2 there. The
// last slot is then free for the refill.
void BlockShapesController::ReorderShapeContainer() {
    int gap = -1;
    for (int i = 0; i < static_cast<int>(allShapeContainers.size()); ++i) {
        ShapeContainer* slot = allShapeContainers[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        if (slot->IsEmpty()) {
            if (gap < 0) gap = i;
            continue;
        }
        if (gap < 0) continue;
        // Not null, since `gap` is set only for slots that passed the null test above.
        ShapeContainer* target = allShapeContainers[static_cast<size_t>(gap)].Get();
        BlockShape* shape = slot->HeldShape();
        Engine::SceneObject* parent =
            target->blockParent ? target->blockParent->GetSceneObject() : target->GetSceneObject();
        shape->GetSceneObject()->SetParent(parent, true);
        target->blockShape = shape;
        slot->blockShape = nullptr;
        // A shape the finger holds stays under it; if it goes back, it goes back to its new slot.
        Engine::RectTransform* rect = shape->GetSceneObject()->GetRectTransform();
        if (rect && !shape->shouldDrag)
            ZVTweenExtentions::AnchorX(rect, 0, 0.3f)->SetDelay(0.1f)->SetEase(UITween::Ease::EaseOut);
        i = gap;  // the walk goes on at the slot after the old gap
        gap = -1;
    }
    FillLastShapeContainer();
}

// Missing slots count as empty, and so does a tray without any slots.
bool BlockShapesController::IsAllShapeContainerEmpty() const {
    for (auto& slot : allShapeContainers)
        if (slot && !slot->IsEmpty()) return false;
    return true;
}

bool BlockShapesController::CheckBlockShapeCanPlaced() {
    bool any = false;
    // Does not stop at the first shape that fits, because every held shape needs its alpha brought
    // up to date. An empty tray gives false, just like a tray where nothing fits.
    for (auto& slot : allShapeContainers) {
        BlockShape* shape = slot ? slot->HeldShape() : nullptr;
        if (!shape) continue;
        const bool fits =
            blockShapePlacementChecker && blockShapePlacementChecker->CheckShapeCanbePlaced(shape);
        if (auto* group = shape->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(fits ? 1.0f : 0.5f);
        any = any || fits;
    }
    return any;
}

void BlockShapesController::CheckAllShapesCanbePlaced() {
    // Quick drops can bring an earlier placement's check due while a later one's refill is still pending,
    // with the tray empty; that refill schedules its own check, so this one has nothing to judge.
    if (IsInvoking(kUpdate)) return;
    if (!CheckBlockShapeCanPlaced()) OnNoShapeFits();
}

void BlockShapesController::OnNoShapeFits() {
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->TryRescueGame(GameOverReason::GRID_FILLED);
}

std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
    std::vector<ShapeInfo> info;
    for (auto& slot : allShapeContainers) {
        BlockShape* shape = slot ? slot->HeldShape() : nullptr;
        if (!shape) {
            // The placeholder keeps entry i belonging to slot i, which restoring relies on.
            info.emplace_back(false, "", 0.0f);
            continue;
        }
        info.emplace_back(shape->isAdvanceShape, shape->GetSceneObject()->Name(),
                          Engine::NormalizeDegrees(shape->GetTransform()->LocalEulerAngles().z));
    }
    return info;
}

void BlockShapesController::ReturnHeldShapes() {
    // CancelDrag is called on every held shape, dragged or not, so it has to cope with a shape
    // that is at rest.
    for (auto& slot : allShapeContainers)
        if (BlockShape* shape = slot ? slot->HeldShape() : nullptr) shape->CancelDrag();
}

void BlockShapesController::ResetGame() {
    // The delayed calls go first; a refill left over from the last placement would otherwise run
    // against the emptied tray.
    CancelInvoke(kUpdate);
    CancelInvoke(kCheck);
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    for (auto& slot : allShapeContainers)
        if (slot) slot->Reset();
    // Lets PrepareShapePool build the pool afresh, since the next game's mode may allow other
    // lists.
    hasInitialized = false;
    totalShapesPlaced = 0;
}

}  // namespace Tilvane
