#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/WiringLog.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"

namespace Engine {

int Button::AddListener(Listener l) {
    listeners_.push_back({nextId_, std::move(l)});
    return nextId_++;
}

void Button::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; }),
                     listeners_.end());
}

void Button::RemoveAllListeners() { listeners_.clear(); }

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::EffectiveInteractable(GetSceneObject()); }

bool Button::IsPressed() const {
    PointerDispatcher* dispatcher = PointerDispatcher::Current();
    return pressed_ && dispatcher && dispatcher->Enabled() && dispatcher->IsPressing();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Listeners may add or remove listeners: run those present now, each only while it is still registered,
    // and from a copy so that one removing itself does not destroy the function it is running.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const Entry& e : listeners_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        Listener fn = it->fn;
        if (fn) fn();
    }
    // A handler may deactivate the button (a window closing); the others bound with it still run.
    std::vector<Persistent> bound = persistent_;
    for (const Persistent& p : bound) {
        if (Component* target = p.target.Get())
            p.call(*target);
        else
            WiringLog::Report("button '" + Name() + "': handler " + p.description + ": the object it calls has gone");
    }
}

void Button::AddPersistentListener(Ref<Component> target, std::function<void(Component&)> call,
                                   std::string description) {
    persistent_.push_back({std::move(target), std::move(call), std::move(description)});
}

std::vector<std::string> Button::PersistentListenerNames() const {
    std::vector<std::string> names;
    for (const Persistent& p : persistent_) names.push_back(p.description);
    return names;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    if (pressed_) ShowPressed();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowReleased();
}

// A press can end without a pointer up reaching the button (the dispatcher disabled, the press dropped).
void Button::Update(float) {
    if (look_.shown && !IsPressed()) ShowReleased();
}

void Button::OnDisable() {
    pressed_ = false;
    ShowReleased();
}

void Button::ShowPressed() {
    auto* graphic = GetComponent<Graphic>();
    if (!graphic || look_.shown || pressedTint_ >= 1) return;
    look_.rest = graphic->GetColor();
    look_.pressed = {look_.rest.r * pressedTint_, look_.rest.g * pressedTint_, look_.rest.b * pressedTint_,
                     look_.rest.a};
    look_.shown = true;
    graphic->SetColor(look_.pressed);
}

void Button::ShowReleased() {
    if (!look_.shown) return;
    look_.shown = false;
    // A colour set meanwhile (a theme change, a tween) is the button's new colour and stays.
    auto* graphic = GetComponent<Graphic>();
    if (graphic && graphic->GetColor() == look_.pressed) graphic->SetColor(look_.rest);
}

}  // namespace Engine
