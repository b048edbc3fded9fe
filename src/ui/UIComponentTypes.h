#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Registers the screen controller and the screens' components for the window files.
void RegisterUIComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
