#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class PointerAction { Down, Move, Up };

struct PointerInput {
    PointerAction action;
    Vector2 position;  // screen pixels, origin bottom left
};

/// Raw input queued by the back ends and taken by the frame's input step: pointer events for the dispatcher
/// and the key state (the back button) that components read during the frame.
class Input {
public:
    static void QueuePointer(PointerAction action, Vector2 screenPosition) {
        queue_.push_back({action, screenPosition});
    }
    static void QueueBack() { backQueued_ = true; }
    /// Input step of a frame: makes queued keys visible for this frame and hands out pointer events.
    static std::vector<PointerInput> BeginFrame() {
        backThisFrame_ = backQueued_;
        backQueued_ = false;
        std::vector<PointerInput> out;
        out.swap(queue_);
        return out;
    }
    /// True during the frame in which the back button (Escape, Android back) was pressed.
    static bool BackPressed() { return backThisFrame_; }
    static Vector2 LastPointerPosition() { return lastPointer_; }
    static void SetLastPointerPosition(Vector2 p) { lastPointer_ = p; }
    static void Clear() {
        queue_.clear();
        backQueued_ = backThisFrame_ = false;
    }

private:
    static inline std::vector<PointerInput> queue_;
    static inline bool backQueued_ = false;
    static inline bool backThisFrame_ = false;
    static inline Vector2 lastPointer_;
};

}  // namespace Engine
