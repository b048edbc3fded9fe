/*
 * Turns a game-over reason into localized text and plays the banner as two chained scale tweens.
 * ShowMessage resets the view, fills in the text and starts the growth; the end of the growth
 * starts the delayed shrink, and the end of the shrink hides the view. Both callbacks test their
 * Ref first, as the view may be gone by then.
 */
#include "src/game/InGameMessage.h"

#include "engine/core/Transform.h"
#include "src/localization/LocalizationManager.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

const char* InGameMessage::KnownReasonTag(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::GRID_FILLED:
            return "txtGameOver_gridfull";
        case GameOverReason::TIME_OVER:
            return "txtGameOver_timeover";
        case GameOverReason::BOMB_BLAST:
            return "txtGameOver_bombexplode";
    }
    // Reached by a value outside the three cases; ReasonTag relies on this null to choose its
    // fallback.
    return nullptr;
}

const char* InGameMessage::ReasonTag(GameOverReason reason) {
    const char* tag = KnownReasonTag(reason);
    return tag ? tag : KnownReasonTag(GameOverReason::GRID_FILLED);
}

std::string InGameMessage::GetRescueReason(GameOverReason reason) {
    Localization::LocalizationManager* texts = Localization::LocalizationManager::Instance();
    return texts ? texts->GetTextWithTag(ReasonTag(reason)) : std::string();
}

void InGameMessage::ShowMessage(GameOverReason reason) {
    Engine::SceneObject* view = messageView.Get();
    if (!view) return;
    Engine::Transform* t = view->GetTransform();
    // Comes before the reset to zero, since a tween left from an earlier call would write its own
    // scale over it.
    ZVTweenExtentions::StopAll(view);
    t->SetLocalScale({0, 0, 0});
    if (txtMessageText) txtMessageText->SetText(GetRescueReason(reason));
    view->SetActive(true);
    // Holds a copy of the curve, and the callback holds a copy of `pop`, so the shrink never reads
    // this component.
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
