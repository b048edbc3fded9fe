#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane {

/// Makes the leaderboard component, its button and the local service's windows usable in window files.
void RegisterLeaderboardComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane
