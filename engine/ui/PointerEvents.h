#pragma once
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// What a pointer handler learns about the event.
struct PointerEventData {
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // movement since the previous event
    /// The topmost touch-receiving element under the pointer now (null over nothing).
    SceneObject* pointerCurrentRaycast = nullptr;
    /// The element that received the press.
    SceneObject* pointerPress = nullptr;
    bool dragging = false;
};

// Handler interfaces a component implements to receive pointer events. The dispatcher sends each event to the
// nearest object, from the pressed element up through its parents, that has an enabled handler of that kind.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace Engine
