#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// A clickable element: runs its click listeners on a click while interactable (its own flag and every UI group
/// above it). Pressing shows the pressed tint on its target graphic.
class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    ENGINE_COMPONENT_CLONE(Button)
    using Listener = std::function<void()>;

    /// Adds a click listener; returns its id.
    int AddListener(Listener l);
    void RemoveListener(int id);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// Own flag and the UI groups above.
    bool IsInteractable() const;
    /// Held down by a press under way (a press the dispatcher dropped no longer counts).
    bool IsPressed() const;
    /// Runs the listeners as a click would (used by tests and automation too): only while the button is active,
    /// enabled and interactable.
    void Click();

    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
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
    Listeners listeners_;
    int nextId_ = 1;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
