#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// The flying gems: the gem images of a copy of the "RewardAnimation" template fly one after another to a
/// world position, each arrival a light pulse, and the copy destroys itself 0.5 s after the last one left.
class RewardAddAnimation : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(RewardAddAnimation)
    RewardAddAnimation();

    /// Flies the gems to `toPosition` after `delay` seconds.
    void PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay);
    Engine::Routine AnimateGems(float delay);
    /// Destroys the animation's whole object.
    void DestroyAnim();

    /// The template of the flying gems, set when the scene is assembled; copies are what fly.
    static Engine::SceneObject* Template();
    static void SetTemplate(Engine::SceneObject* rewardAnimation);
    /// A new copy of the template under `parent` at local scale 1; null without a template.
    static RewardAddAnimation* Spawn(Engine::SceneObject* parent);

    /// The gem images; the first ten fly (fewer when the template has fewer).
    std::vector<Engine::Ref<Engine::RectTransform>> allElements;
    /// World position the gems fly to.
    Engine::Vector3 elementMovePosition{0, 0, 0};

    static constexpr int kMaxElements = 10;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr double kElementGap = 0.05;
    static constexpr double kDestroyDelay = 0.5;
    static constexpr const char* kTemplateName = "RewardAnimation";
};

}  // namespace Tilvane
