/*
 * Fills in the default button texts and, in Show, finds the shared window through the screen
 * controller, activates it and passes the info over.
 */
#include "src/ui/CommonDialogueInfo.h"

#include "engine/core/WiringLog.h"
#include "src/ui/CommonMessageScreen.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/UiText.h"

namespace Tilvane {

CommonDialogueInfo::CommonDialogueInfo()
    : txtConfirmButtonText(UiText("txtOk")), txtPositiveButtonText(UiText("txtYes")),
      txtNegativeButtonText(UiText("txtNo")) {}

void CommonDialogueInfo::Show() const {
    UIController* ui = UIController::Instance();
    Engine::SceneObject* window = ui ? ui->commonMessageScreen.Get() : nullptr;
    // Each link in this chain may be absent; any gap leads to the report below and no window is
    // opened.
    auto* screen = window ? window->GetComponent<CommonMessageScreen>() : nullptr;
    if (!screen) {
        Engine::WiringLog::Report("CommonDialogueInfo::Show: the screen controller has no common dialog window");
        return;
    }
    UIExtentions::Activate(window, true);
    screen->SetDialogueInfo(*this);
}

}  // namespace Tilvane
