#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane::Tutorial {

/// Makes the tutorial's components nameable in window files ("Tutorial.GamePlayUI", ...).
void RegisterTutorialComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane::Tutorial
