#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Makes the sound, music and button-feedback components usable in window files.
void RegisterFeedbackComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
