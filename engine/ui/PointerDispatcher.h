#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Scene;
class Camera;

/// The switchable global pointer-event dispatcher. At the input step of each frame it takes the queued pointer
/// input (Input::QueuePointer), raycasts the touch-receiving UI elements topmost first (later siblings and
/// deeper children draw on top), and sends press, begin drag (after a movement of DragThreshold pixels), drag,
/// release and click (release over the pressed element) to the handlers. While disabled it sends nothing, and
/// a press under way is dropped without a release.
class PointerDispatcher {
public:
    explicit PointerDispatcher(Scene& scene);
    ~PointerDispatcher();
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    /// The dispatcher of the active scene (null when none exists).
    static PointerDispatcher* Current();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// All touch-receiving elements under a screen point, topmost first.
    std::vector<SceneObject*> RaycastAll(Vector2 screenPosition) const;
    /// The topmost one, or null.
    SceneObject* Raycast(Vector2 screenPosition) const;

    /// Handles one pointer event now (the input step calls this for every queued event).
    void Dispatch(const PointerInput& input);
    bool IsPressing() const { return static_cast<bool>(pressed_); }

private:
    void OnInputStep();
    Scene& scene_;
    int hook_ = 0;
    bool enabled_ = true;
    float dragThreshold_ = 10;
    Ref<SceneObject> pressed_;      // the element the press landed on
    Ref<SceneObject> pressTarget_;  // the object whose handlers receive this press
    PointerEventData data_;
    bool dragging_ = false;
};

}  // namespace Engine
