/*
 * Decides whether a button press counts, with both public forms running through Gate.
 */
#include "src/ui/PressGuard.h"

#include "src/feedback/UIFeedback.h"
#include "src/game/InputManager.h"

namespace Tilvane {

namespace {

bool Gate(bool block) {
    InputManager* input = InputManager::Instance();
    // Without an input manager every press is refused. The gate comes first, so a refused press
    // neither blocks touch nor plays feedback.
    if (!input || !input->canInput(PressGuard::kDelay, true)) return false;
    if (block) input->DisableTouchForDelay(PressGuard::kDelay);
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    return true;
}

}  // namespace

bool PressGuard::Admit() { return Gate(false); }
bool PressGuard::AdmitAndBlock() { return Gate(true); }

}  // namespace Tilvane
