#include "src/game/InGameMessage.h"

#include "engine/core/Transform.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/ui/UiText.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

const char* InGameMessage::ReasonTag(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::TIME_OVER: return "txtGameOver_timeover";
        case GameOverReason::BOMB_BLAST: return "txtGameOver_bombexplode";
        default: return "txtGameOver_gridfull";
    }
}

std::string InGameMessage::GetRescueReason(GameOverReason reason) { return UiText(ReasonTag(reason)); }

void InGameMessage::ShowMessage(GameOverReason reason) {
    Engine::SceneObject* view = messageView.Get();
    if (!view) return;
    Engine::Transform* t = view->GetTransform();
    ZVTweenExtentions::StopAll(view);
    t->SetLocalScale({0, 0, 0});
    if (txtMessageText) txtMessageText->SetText(GetRescueReason(reason));
    view->SetActive(true);
    auto pop = [curve = animationCurve](UITween::ZVVector3Tweener* tween) {
        if (!curve.Keys().empty()) tween->SetAnimation(curve);
        return tween;
    };
    Engine::Ref<Engine::SceneObject> banner(view);
    pop(ZVTweenExtentions::LocalScale(t, Engine::Vector3::One(), kPopSeconds))->OnComplete([banner, pop] {
        if (!banner) return;
        pop(ZVTweenExtentions::LocalScale(banner->GetTransform(), {0, 0, 0}, kPopSeconds))
            ->SetDelay(kHoldSeconds)
            ->OnComplete([banner] {
                if (banner) banner->SetActive(false);
            });
    });
}

}  // namespace Tilvane
