/*
 * Tells whether a move is over from the scene's drag flags, tweens, running routines and pending
 * calls. It stores nothing, so it can be polled every frame, and a missing board or tray counts as
 * settled.
 */
#include "src/automation/MoveSettling.h"

#include "engine/core/SceneObject.h"
#include "src/automation/GameView.h"
#include "src/game/BlockShape.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GamePlay.h"
#include "src/tween/ZVTweenLifecycle.h"

namespace Tilvane {

bool MoveSettling::TrayAtRest() {
    // Empty slots are skipped; a shape that is being dragged or carries a tween component is still
    // moving.
    for (int i = 0; i < GameView::SlotCount(); ++i)
        if (const BlockShape* shape = GameView::HeldShape(i))
            if (shape->shouldDrag || shape->GetSceneObject()->GetComponent<UITween::ZVTweenLifecycle>())
                return false;
    return true;
}

bool MoveSettling::LinesCleared() {
    BoardRules* board = GameView::Board();
    return !board || !board->IsRoutineRunning(GamePlay::kClearRoutine);
}

bool MoveSettling::TrayWorkPending() {
    BlockShapesController* tray = GameView::Tray();
    return tray && (tray->IsInvoking(kRefill) || tray->IsInvoking(kFitCheck));
}

bool MoveSettling::Settled() { return !TrayWorkPending() && LinesCleared() && TrayAtRest(); }

}  // namespace Tilvane
