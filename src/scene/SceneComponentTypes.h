#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Every component type the game's window files may name: the engine's own and each subsystem's.
void RegisterSceneComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
