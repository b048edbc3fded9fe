#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Makes the theme tag components nameable in window files, with their element and tag fields.
void RegisterThemeComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
