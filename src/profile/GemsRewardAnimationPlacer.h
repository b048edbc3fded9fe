#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/profile/RewardAddAnimation.h"

namespace Tilvane {

/// Shows a reward inside a window: when enabled it blocks touches for 1 s, puts a copy of the flying gems at
/// its own place and, `animationDelay` + 0.2 s later, flies them to the balance's gem icon. Disabled, it
/// takes the copy away.
class GemsRewardAnimationPlacer : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(GemsRewardAnimationPlacer)
    GemsRewardAnimationPlacer();

    void ShowAddRewardAnimation();

    Engine::Ref<RewardAddAnimation> rewardAddAnimation;
    float animationDelay = 0;

    /// Where the gems fly: the balance's gem icon (the screen controller's), else where they are.
    static Engine::Vector3 BalanceIconPosition(const Engine::Transform* fallback);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tilvane
