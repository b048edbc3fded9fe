#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane::Localization {

/// The localization components that window files may name, with their fields and handlers.
void RegisterLocalizationComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane::Localization
