/*
 * Fills the common dialog window from a CommonDialogueInfo and runs the stored listener when a
 * button is pressed. The window keeps its own listeners between dialogs, so SetDialogueInfo
 * changes state that the next dialog starts from. Presses pass through PressGuard before they have
 * any effect.
 */
#include "src/ui/CommonMessageScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/CommonDialogueInfo.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

// A label that is not wired up is skipped, so a window may do without one.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}

}  // namespace

void CommonMessageScreen::SetDialogueInfo(const CommonDialogueInfo& info) {
    SetText(txtTitle, info.GetTitle());
    SetText(txtDescription, info.GetMessage());
    // A listener the info leaves unset keeps the window's earlier one and its label.
    if (info.GetOnPositiveButtonClickListener()) {
        OnPositiveButtonPressedAction = info.GetOnPositiveButtonClickListener();
        SetText(btnPositiveText, info.GetPositiveButtonText());
    }
    if (info.GetOnNegativeButtonClickListener()) {
        OnNegativeButtonPressedAction = info.GetOnNegativeButtonClickListener();
        SetText(btnNegativeText, info.GetNegativeButtonText());
    }
    if (info.GetOnConfirmButtonClickListener()) {
        OnConfirmButtonPressedAction = info.GetOnConfirmButtonClickListener();
        SetText(btnConfirmText, info.GetConfirmButtonText());
    }
    // Confirmation shows the negative and positive buttons and hides confirm; any other type does
    // the reverse. This does not depend on which listeners are set.
    const bool question = info.GetMessageType() == CommonDialogueMessageType::Confirmation;
    Show(btnNegative, question);
    Show(btnPositive, question);
    Show(btnConfirm, !question);
}

void CommonMessageScreen::Call(const std::function<void()>& action) {
    // A refused press runs nothing. The guard is asked before the action is tested, so a press on
    // a button without a listener goes through it too.
    if (!PressGuard::Admit()) return;
    // A copy: the action may set a new dialog, replacing the function it runs.
    if (std::function<void()> run = action) run();
}

// None of these three closes the window; a listener that wants it closed has to do so itself.
void CommonMessageScreen::OnPositiveButtonPressed() { Call(OnPositiveButtonPressedAction); }
void CommonMessageScreen::OnNegativeButtonPressed() { Call(OnNegativeButtonPressedAction); }
void CommonMessageScreen::OnConfirmButtonPressed() { Call(OnConfirmButtonPressedAction); }

// Closing runs none of the listeners, so the caller is not told of it here.
void CommonMessageScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
