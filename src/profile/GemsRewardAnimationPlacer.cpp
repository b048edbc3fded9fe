/*
 * Plays the flying gems inside a window, with a freshly spawned copy for each showing. OnEnable
 * places the copy and schedules the flight, ShowAddRewardAnimation sends it off, and OnDisable
 * clears both away.
 */
#include "src/profile/GemsRewardAnimationPlacer.h"

#include "engine/core/Scene.h"
#include "src/game/InputManager.h"
#include "src/ui/UIController.h"

namespace Tilvane {

namespace {
constexpr const char* kShow = "ShowAddRewardAnimation";
}

GemsRewardAnimationPlacer::GemsRewardAnimationPlacer() {
    RegisterOperation(kShow, &GemsRewardAnimationPlacer::ShowAddRewardAnimation);
}

void GemsRewardAnimationPlacer::OnEnable() {
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(1.0f);
    RewardAddAnimation* copy = RewardAddAnimation::Spawn(GetSceneObject());
    rewardAddAnimation = copy;
    if (copy)
        if (Engine::RectTransform* rect = copy->GetSceneObject()->GetRectTransform())
            rect->SetAnchoredPosition3D({0, 0, 0});
    // With an animationDelay of 0.5 the flight starts 0.7 s after enabling.
    Invoke(kShow, static_cast<double>(animationDelay) + 0.2);
}

void GemsRewardAnimationPlacer::ShowAddRewardAnimation() {
    if (RewardAddAnimation* animation = rewardAddAnimation.Get())
        animation->PlayGemsBalanceUpdateAnimation(BalanceIconPosition(animation->GetTransform()), 0);
}

void GemsRewardAnimationPlacer::OnDisable() {
    // A window closed early still has the flight pending, so it is cancelled before its copy is
    // destroyed.
    CancelInvoke(kShow);
    if (RewardAddAnimation* animation = rewardAddAnimation.Get())
        animation->GetSceneObject()->GetScene()->Destroy(animation->GetSceneObject());
    rewardAddAnimation = nullptr;
}

// Looked up when the flight starts, not when the copy is spawned. Without an icon the target is
// the fallback's own position, or the origin if that is null.
Engine::Vector3 GemsRewardAnimationPlacer::BalanceIconPosition(const Engine::Transform* fallback) {
    UIController* ui = UIController::Instance();
    if (ui && ui->ShopButtonGemsIcon) return ui->ShopButtonGemsIcon->Position();
    return fallback ? fallback->Position() : Engine::Vector3{0, 0, 0};
}

}  // namespace Tilvane
