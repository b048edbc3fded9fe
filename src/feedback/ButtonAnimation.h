#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Tilvane {

/// Put on a button: every click plays its "Press" animation (when the object has an animator) and the
/// button-press feedback.
class ButtonAnimation : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ButtonAnimation)

    bool doAnimate = true;
    Engine::Ref<Engine::Button> thisButton;

    void Awake() override;
    void Start() override;

private:
    void OnClick();
};

}  // namespace Tilvane
