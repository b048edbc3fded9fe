#include "src/game/InputManager.h"

#include "engine/ui/PointerDispatcher.h"

namespace Tilvane {

static const char* const kEnableRoutine = "EnableTouchAfterDelay";

void InputManager::OnAwake() {
    if (!eventSystem) eventSystem = Engine::PointerDispatcher::Current();
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    bool available = isTouchAvailable;
    if (available && disableOnAvailable) DisableTouchForDelay(delay);
    return available;
}

void InputManager::DisableTouchForDelay(float delay) {
    isTouchAvailable = false;
    SetDispatcherEnabled(false);
    StopRoutine(kEnableRoutine);
    StartRoutine(kEnableRoutine, EnableTouchAfterDelay(delay));
}

void InputManager::DisableTouch() {
    isTouchAvailable = false;
    SetDispatcherEnabled(false);
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
    SetDispatcherEnabled(true);
}

Engine::Routine InputManager::EnableTouchAfterDelay(float delay) {
    co_await Engine::Seconds(delay);
    EnableTouch();
}

void InputManager::SetDispatcherEnabled(bool enabled) {
    // The dispatcher of the running scene is the one that counts: a reference kept from an earlier scene
    // would point at a dispatcher that no longer exists.
    Engine::PointerDispatcher* dispatcher = Engine::PointerDispatcher::Current();
    eventSystem = dispatcher;
    if (dispatcher) dispatcher->SetEnabled(enabled);
}

}  // namespace Tilvane
