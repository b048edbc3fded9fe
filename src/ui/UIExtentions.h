#pragma once

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// Window and hierarchy helpers shared by the screens.
class UIExtentions {
public:
    /// Destroys every child of `obj`, in child order (taking effect at the end of the frame).
    static void ClearAllChild(Engine::SceneObject* obj);
};

}  // namespace Tilvane
