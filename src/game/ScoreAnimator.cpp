/*
 * Places the floating score text and starts its animation. Animate first moves the object to the
 * touch point, then measures its world rectangle there and asks KeepInside for a centre that
 * leaves room to grow and rise. The second move happens only when the object has a rectangle and a
 * board area is set.
 */
#include "src/game/ScoreAnimator.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "src/utils/RectUtils.h"

namespace Tilvane {

namespace {

// The centre's range along one axis: [low, high] shrunk by the half extent; the middle when it cannot fit.
float Clamp(float wanted, float low, float high) {
    // std::clamp is undefined when its low bound exceeds the high one, so that case is split off.
    return low <= high ? std::clamp(wanted, low, high) : (low + high) / 2;
}

}  // namespace

Engine::Vector2 ScoreAnimator::KeepInside(Engine::Vector2 wanted, Engine::Vector2 size, float swell,
                                          float rise, Engine::Rect area) {
    // A swell below 1 counts as 1. A width of 2 with swell 1.15 gives a half extent of 1.15, so in
    // an area from 0 to 10 the centre stays between 1.15 and 8.85. In y the rise lowers the upper
    // limit only.
    const Engine::Vector2 half = size * (0.5f * std::max(swell, 1.0f));
    return {Clamp(wanted.x, area.x + half.x, area.x + area.width - half.x),
            Clamp(wanted.y, area.y + half.y, area.y + area.height - half.y - rise)};
}

void ScoreAnimator::Animate(int score) {
    Engine::Vector2 screen = Engine::Input::LastPointerPosition();
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : Engine::Vector3(screen);
    GetTransform()->SetPosition({world.x, world.y + 1.0f, 0});
    if (const Engine::RectTransform* rect = GetSceneObject()->GetRectTransform(); rect && boardArea) {
        const Engine::Rect own = Utils::RectUtils::Bounding(rect->GetWorldCorners());
        // riseHeight is in local units and the rectangles are in world units, hence the scale.
        const float rise = riseHeight * GetTransform()->LossyScale().y;
        const Engine::Vector2 at = KeepInside(own.Center(), {own.width, own.height}, maxSwell, rise,
                                              Utils::RectUtils::Bounding(boardArea->GetWorldCorners()));
        GetTransform()->SetPosition({at.x, at.y, 0});
    }
    if (txtAnimatingScore) txtAnimatingScore->SetText("+" + std::to_string(score));
    if (scoereAnim) scoereAnim->SetTrigger("Animate");
}

}  // namespace Tilvane
