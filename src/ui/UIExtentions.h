#pragma once
#include "engine/time/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// The only way windows are shown and hidden, so that the screen stack stays in step with the screen,
/// and the hierarchy helper shared by the boards.
class UIExtentions {
public:
    /// Shows `target` above its siblings; with `addToStack`, records its name on the screen stack.
    static void Activate(Engine::SceneObject* target, bool addToStack);
    /// Hides `target` and takes its name off the stack: at once without an animator, otherwise after its
    /// "Close" state has had 0.3 s to play (the screen controller runs the wait).
    static void Deactivate(Engine::SceneObject* target);
    /// The wait behind an animated hide.
    static Engine::Routine DisableWindow(Engine::SceneObject* target);
    /// Destroys every child of `obj`, in child order (taking effect at the end of the frame).
    static void ClearAllChild(Engine::SceneObject* obj);

    /// How long a window's closing animation may play before it is hidden.
    static constexpr double kCloseSeconds = 0.3;
};

}  // namespace Tilvane
