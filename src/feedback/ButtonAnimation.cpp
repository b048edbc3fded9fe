/*
 * Hooks a button's click once at Start and answers it with an animator trigger and the shared
 * press feedback, either of which may be missing.
 */
#include "src/feedback/ButtonAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WiringLog.h"
#include "engine/ui/Button.h"
#include "src/feedback/UIFeedback.h"

namespace Tilvane {

void ButtonAnimation::Awake() {
    thisButton = GetComponent<Engine::Button>();
    // Without an animator this overrides a doAnimate set in the window file.
    if (!GetComponent<Engine::Animator>()) doAnimate = false;
}

void ButtonAnimation::Start() {
    if (!thisButton)
        return Engine::WiringLog::Report("ButtonAnimation on \"" + GetSceneObject()->Name() +
                                         "\": no button");
    Engine::Ref<ButtonAnimation> self(this);
    // The listener sits on the button and may outlast this component, so it checks its reference
    // before the call.
    thisButton->AddListener([self] {
        if (self) self->OnClick();
    });
}

void ButtonAnimation::OnClick() {
    if (doAnimate)
        if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("Press");
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
}

}  // namespace Tilvane
