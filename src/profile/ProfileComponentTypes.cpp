#include "src/profile/ProfileComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Text.h"
#include "src/profile/CurrencyDisplay.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/GemsRewardAnimationPlacer.h"
#include "src/profile/RewardAddAnimation.h"

namespace Tilvane {

void RegisterProfileComponentTypes(Engine::ComponentTypeRegistry& r) {
    r.Add<CurrencyManager>("CurrencyManager");
    r.Add<CurrencyDisplay>("CurrencyDisplay")
        .Field("txtGemsBalance", &CurrencyDisplay::txtGemsBalance)
        .Field("rewardAnimation", &CurrencyDisplay::rewardAnimation);
    r.Add<RewardAddAnimation>("RewardAddAnimation")
        .Field("allElements", &RewardAddAnimation::allElements)
        .Field("elementMovePosition", &RewardAddAnimation::elementMovePosition);
    r.Add<GemsRewardAnimationPlacer>("GemsRewardAnimationPlacer")
        .Field("animationDelay", &GemsRewardAnimationPlacer::animationDelay);
}

}  // namespace Tilvane
