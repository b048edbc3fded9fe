#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Registers the board and game components for the window files, with the fields the files set.
void RegisterGameComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
