#include "src/game/ScoreAnimator.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace Tilvane {

void ScoreAnimator::Animate(int score) {
    Engine::Vector2 screen = Engine::Input::LastPointerPosition();
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : Engine::Vector3(screen);
    GetTransform()->SetPosition({world.x, world.y + 1.0f, 0});
    if (txtAnimatingScore) txtAnimatingScore->SetText("+" + std::to_string(score));
    if (scoereAnim) scoereAnim->SetTrigger("Animate");
}

}  // namespace Tilvane
