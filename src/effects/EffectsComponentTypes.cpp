/*
 * Ties type and field names, as strings, to the effect components and their reference members.
 */
#include "src/effects/EffectsComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Text.h"
#include "src/effects/BombAlarm.h"
#include "src/effects/ClearEffects.h"
#include "src/effects/ComboBanner.h"

namespace Tilvane {

void RegisterEffectsComponentTypes(Engine::ComponentTypeRegistry& registry) {
    // The strings are separate from the C++ names, so renaming a member alone does not change the
    // name looked up.
    registry.Add<ClearEffects>("ClearEffects")
        .Field("comboBanner", &ClearEffects::comboBanner)
        .Field("boardArea", &ClearEffects::boardArea)
        .Field("scoreFloat", &ClearEffects::scoreFloat);
    // Has no fields to fill: the alarm finds the image on its own object.
    registry.Add<BombAlarm>("BombAlarm");
    registry.Add<ComboBanner>("ComboBanner")
        .Field("txtTitle", &ComboBanner::txtTitle)
        .Field("txtTitleShadow", &ComboBanner::txtTitleShadow)
        .Field("txtStreak", &ComboBanner::txtStreak)
        .Field("txtStreakShadow", &ComboBanner::txtStreakShadow)
        .Field("bannerAnim", &ComboBanner::bannerAnim);
}

}  // namespace Tilvane
