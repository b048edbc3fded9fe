#pragma once
#include "engine/time/Routine.h"
#include "src/utils/Singleton.h"

namespace Engine {
class PointerDispatcher;
}

namespace Tilvane {

/// The one gate in front of all touch input: closing it switches the pointer-event dispatcher off, so
/// nothing on screen reacts until it opens again. At most one timed re-opening is pending.
class InputManager : public Singleton<InputManager, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(InputManager)

    /// Whether a tap may be handled now; when it may and `disableOnAvailable`, the gate also closes for `delay`.
    bool canInput(float delay = 0.25f, bool disableOnAvailable = true);
    /// Closes the gate and reopens it after `delay` seconds; the last call wins.
    void DisableTouchForDelay(float delay = 0.25f);
    /// Closes the gate with no timer.
    void DisableTouch();
    void EnableTouch();
    /// The waiting routine behind DisableTouchForDelay.
    Engine::Routine EnableTouchAfterDelay(float delay);

    /// The gate is open (one for the whole program).
    static inline bool isTouchAvailable = true;
    /// Set in the scene, or the scene's dispatcher taken on creation.
    Engine::PointerDispatcher* eventSystem = nullptr;

protected:
    void OnAwake() override;

private:
    void SetDispatcherEnabled(bool enabled);
};

}  // namespace Tilvane
