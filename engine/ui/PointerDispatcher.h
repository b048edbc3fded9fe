#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Scene;
class Camera;
class Graphic;
class RectTransform;

/// The switchable global pointer-event dispatcher. At the input step of each frame it takes the queued pointer
/// input (Input::QueuePointer), raycasts the touch-receiving UI elements topmost first (later siblings and
/// deeper children draw on top), and sends press, begin drag (once the pointer has moved DragThreshold pixels
/// from the press), drag, release and click to the handlers. While disabled it sends nothing, and a press under
/// way is dropped without a release.
///
/// Each kind of event goes to the nearest object, from the pressed element up through its parents, that has an
/// enabled handler of that kind on an active object (resolved when the press lands). The release always reaches
/// the release handler, wherever it happens; after it come the end of a drag (if one began) and then the click,
/// which fires when the element under the pointer at release leads to the same click handler as the press did,
/// whether or not the pointer was dragged meanwhile. A second press while one is under way first releases the
/// earlier one (without a click).
///
/// One per scene, made by the application; it must be destroyed before its scene.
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

    /// All touch-receiving elements under a screen point, topmost first. Only the elements that can receive
    /// touches are looked at: a list of them in draw order, made again when the scene's hierarchy changes.
    std::vector<SceneObject*> RaycastAll(Vector2 screenPosition) const;
    /// The same answer from a walk of the whole scene, as the list is made: what RaycastAll is checked against.
    std::vector<SceneObject*> RaycastAllByWalk(Vector2 screenPosition) const;
    /// The topmost one, or null.
    SceneObject* Raycast(Vector2 screenPosition) const;

    /// Handles one pointer event now (the input step calls this for every queued event). Records the pointer
    /// position for Input::LastPointerPosition even while disabled.
    void Dispatch(const PointerInput& input);
    bool IsPressing() const { return pressing_; }

private:
    void OnInputStep();
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release(Vector2 position, bool allowClick);
    void DropPress();
    /// Whether the press that was under way as `serial` still is (a handler may disable the dispatcher).
    bool StillPressing(uint64_t serial) const { return enabled_ && pressing_ && pressSerial_ == serial; }
    void UpdatePosition(Vector2 position);
public:
    /// A graphic of an active element with a rectangle.
    struct Receiver {
        RectTransform* rect;
        const Graphic* graphic;
    };

private:
    /// Every graphic of the active elements with a rectangle, in draw order.
    const std::vector<Receiver>& Receivers() const;

    Scene& scene_;
    int hook_ = 0;
    bool enabled_ = true;
    float dragThreshold_ = 10;
    Ref<SceneObject> pressed_;      // the element the press landed on
    Ref<SceneObject> pressTarget_;  // the object whose handlers receive this press
    Ref<SceneObject> upTarget_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> beginDragTarget_;
    Ref<SceneObject> dragTarget_;
    Ref<SceneObject> endDragTarget_;
    PointerEventData data_;
    bool dragging_ = false;
    bool pressing_ = false;
    uint64_t pressSerial_ = 0;
    mutable std::vector<Receiver> receivers_;
    mutable uint64_t receiversVersion_ = ~0ULL;
};

}  // namespace Engine
