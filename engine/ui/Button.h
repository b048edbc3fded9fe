#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// A clickable element: runs its click listeners on a click while interactable (its own flag and every UI group
/// above it). While a press is held it shows the pressed tint: its own graphic darkened by `PressedTint()`,
/// given back on release, when the press is dropped or when the button is disabled.
class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    ENGINE_COMPONENT_CLONE(Button)
    using Listener = std::function<void()>;

    /// Adds a click listener; returns its id.
    int AddListener(Listener l);
    void RemoveListener(int id);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    /// A listener bound by name in a window file: an operation of `target`, run after the listeners
    /// above. Unlike those it is kept in copies of the button, with its target remapped as references
    /// are. A target that has gone is reported as a wiring fault naming `description`.
    void AddPersistentListener(Ref<Component> target, std::function<void(Component&)> call, std::string description);
    size_t PersistentListenerCount() const { return persistent_.size(); }
    /// "Type.Method" of each persistent listener, in order.
    std::vector<std::string> PersistentListenerNames() const;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// Own flag and the UI groups above.
    bool IsInteractable() const;
    /// Held down by a press under way (a press the dispatcher dropped no longer counts).
    bool IsPressed() const;
    /// The share of its colour the graphic keeps while pressed (1: no pressed look).
    float PressedTint() const { return pressedTint_; }
    void SetPressedTint(float share) { pressedTint_ = share < 0 ? 0 : share > 1 ? 1 : share; }
    /// The pressed look is showing.
    bool ShowsPressed() const { return look_.shown; }
    /// Runs the listeners as a click would (used by tests and automation too): only while the button is active,
    /// enabled and interactable.
    void Click();

    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void ShowPressed();
    void ShowReleased();
    struct Entry {
        int id;
        Listener fn;
    };
    // Listeners usually capture the component that added them; copies of a button start without them.
    struct Listeners : std::vector<Entry> {
        Listeners() = default;
        Listeners(const Listeners&) : std::vector<Entry>() {}
        Listeners& operator=(const Listeners&) { return *this; }
    };
    struct Persistent {
        Ref<Component> target;
        std::function<void(Component&)> call;
        std::string description;
    };
    Listeners listeners_;
    std::vector<Persistent> persistent_;
    int nextId_ = 1;
    bool interactable_ = true;
    bool pressed_ = false;
    float pressedTint_ = 0.75f;
    // The graphic's colour before the press and the one the press gave it; a copy starts released.
    struct PressedLook {
        bool shown = false;
        Color rest;
        Color pressed;
        PressedLook() = default;
        PressedLook(const PressedLook&) {}
        PressedLook& operator=(const PressedLook&) { return *this; }
    };
    PressedLook look_;
};

}  // namespace Engine
