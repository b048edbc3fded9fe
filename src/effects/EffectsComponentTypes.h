#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Makes the clear's effect components known to the window loader by name.
void RegisterEffectsComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
