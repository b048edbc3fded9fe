#pragma once

namespace Engine {
class ComponentTypeRegistry;
}

namespace Tilvane::Ads {

/// Makes the ad manager, the consent window and the windows of the local ads usable in window files.
void RegisterAdsComponentTypes(Engine::ComponentTypeRegistry& registry);

}  // namespace Tilvane::Ads
