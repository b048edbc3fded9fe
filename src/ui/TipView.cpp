/*
 * Places and fills the tip bubble, with an optional delayed HideTip.
 */
#include "src/ui/TipView.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

TipView::TipView() { RegisterOperation("HideTip", &TipView::HideTip); }

void TipView::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText) {
    // A hide left from an earlier tip would cut this one short: after a 3 s tip, one shown 2 s
    // later would vanish after 1 s.
    if (IsInvoking("HideTip")) CancelInvoke("HideTip");
    if (tipContent) {
        tipContent->SetAnchors(anchor, anchor);
        tipContent->SetPivot(anchor);
        tipContent->SetAnchoredPosition(tipPosition);
    }
    if (txtTip) txtTip->SetText(tipText);
}

void TipView::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText,
                                float duration) {
    // Must precede Invoke, since it cancels any pending hide.
    ShowTipAtPosition(tipPosition, anchor, tipText);
    Invoke("HideTip", duration);
}

void TipView::HideTip() { UIExtentions::Deactivate(GetSceneObject()); }

}  // namespace Tilvane
