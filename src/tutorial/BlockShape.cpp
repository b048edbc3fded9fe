/*
 * Adds the tutorial's reactions to the game's press, drag and drop, reaching the tutorial screen
 * through GamePlayUI.
 */
#include "src/tutorial/BlockShape.h"

#include "engine/core/SceneObject.h"
#include "src/feedback/UIFeedback.h"
#include "src/tutorial/GamePlayUI.h"

namespace Tilvane::Tutorial {

PlayContext BlockShape::Context() const { return GamePlayUI::Context(); }

void BlockShape::OnPointerDown(const Engine::PointerEventData& eventData) {
    Tilvane::BlockShape::OnPointerDown(eventData);
    // The game's shapes play it only where they do not turn; here every accepted press does.
    const GameModeSettings* mode = Context().mode;
    // The base call has already played the effect where rotation is off, so only a mode that
    // allows rotation adds it here; without this test it would play twice.
    if (shouldDrag && mode && mode->allowRotation)
        if (auto* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePickEffect();
}

void BlockShape::OnBeginDrag(const Engine::PointerEventData& eventData) {
    Tilvane::BlockShape::OnBeginDrag(eventData);
    GamePlayUI* ui = GamePlayUI::Instance();
    if (ui && ui->shapeDragHandImage && ui->shapeDragHandImage->ActiveSelf())
        ui->shapeDragHandImage->SetActive(false);
}

void BlockShape::NotifyPlaced() {
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->OnShapePlaced();
}

}  // namespace Tilvane::Tutorial
