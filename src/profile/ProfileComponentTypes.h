#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Makes the gems components nameable in window files: the balance, its label, the flying gems and their
/// placer.
void RegisterProfileComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
