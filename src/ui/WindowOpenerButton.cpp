/*
 * Ties a click on the object's own button to showing the subclass's window, provided the press
 * guard admits the press. Awake fills the button reference that OnEnable and OnDisable use, and
 * the listener number kept by OnEnable is what lets OnDisable remove the same handler.
 */
#include "src/ui/WindowOpenerButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void WindowOpenerButton::Awake() { OwnButton() = GetComponent<Engine::Button>(); }

void WindowOpenerButton::OnEnable() {
    if (Engine::Button* button = OwnButton().Get()) listener_ = button->AddListener([this] { Open(); });
}

void WindowOpenerButton::OnDisable() {
    if (Engine::Button* button = OwnButton().Get()) button->RemoveListener(listener_);
    listener_ = 0;
}

void WindowOpenerButton::Open() {
    if (PressGuard::Admit()) UIExtentions::Activate(Window(), true);
}

}  // namespace Tilvane
