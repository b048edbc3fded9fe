#include "src/ui/UIExtentions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/WiringLog.h"
#include "src/ui/UIController.h"

namespace Tilvane {

void UIExtentions::Activate(Engine::SceneObject* target, bool addToStack) {
    if (!target) {
        Engine::WiringLog::Report("UIExtentions::Activate: no window to show");
        return;
    }
    // Raised first, so that what the window brings up as it opens (the gems balance) can go above it.
    target->SetAsLastSibling();
    target->SetActive(true);
    if (addToStack)
        if (UIController* ui = UIController::Instance()) ui->Push(target->Name());
}

void UIExtentions::Deactivate(Engine::SceneObject* target) {
    if (!target) {
        Engine::WiringLog::Report("UIExtentions::Deactivate: no window to hide");
        return;
    }
    UIController* ui = UIController::Instance();
    if (auto* animator = target->GetComponent<Engine::Animator>(); animator && ui) {
        animator->Play("Close");
        ui->StartRoutine(DisableWindow(target));
        return;
    }
    target->SetActive(false);
    if (ui) ui->Pop(target->Name());
}

Engine::Routine UIExtentions::DisableWindow(Engine::SceneObject* target) {
    // The routine holds the window only as long as it exists.
    Engine::Ref<Engine::SceneObject> window(target);
    co_await Engine::Seconds(kCloseSeconds);
    if (!window) co_return;
    window->SetActive(false);
    if (UIController* ui = UIController::Instance()) ui->Pop(window->Name());
}

void UIExtentions::ClearAllChild(Engine::SceneObject* obj) {
    if (!obj || obj->ChildCount() == 0) return;
    for (size_t i = 0; i < obj->ChildCount(); ++i) obj->GetScene()->Destroy(obj->Child(i));
}

}  // namespace Tilvane
