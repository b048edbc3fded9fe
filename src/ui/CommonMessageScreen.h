#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tilvane {

class CommonDialogueInfo;

/// The general-purpose dialog window: a title, a message and one confirm button (information) or a
/// positive and a negative button (question), each calling the listener its info gave. It never closes
/// itself on a button; the listeners do.
class CommonMessageScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(CommonMessageScreen)

    void SetDialogueInfo(const CommonDialogueInfo& info);
    void OnCloseButtonPressed();
    void OnPositiveButtonPressed();
    void OnNegativeButtonPressed();
    void OnConfirmButtonPressed();

    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtDescription;
    Engine::Ref<Engine::Button> btnConfirm;
    Engine::Ref<Engine::Button> btnPositive;
    Engine::Ref<Engine::Button> btnNegative;
    Engine::Ref<Engine::Text> btnConfirmText;
    Engine::Ref<Engine::Text> btnPositiveText;
    Engine::Ref<Engine::Text> btnNegativeText;
    std::function<void()> OnPositiveButtonPressedAction;
    std::function<void()> OnNegativeButtonPressedAction;
    std::function<void()> OnConfirmButtonPressedAction;

private:
    static void Call(const std::function<void()>& action);
};

}  // namespace Tilvane
