/*
 * Copies a stored template and flies the copy's gem images one after another to a world position,
 * with light haptic pulses along the way. SetTemplate has to run before Spawn can return anything,
 * and the caller then starts the flight on the component it gets back. The flight is a routine
 * that staggers the tweens and ends in a delayed call, by name, that destroys the copy.
 */
#include "src/profile/RewardAddAnimation.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "src/feedback/UIFeedback.h"
#include "src/profile/ProfileManager.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

namespace {

Engine::Ref<Engine::SceneObject>& TemplateRef() {
    static Engine::Ref<Engine::SceneObject> rewardAnimation;
    return rewardAnimation;
}

void LightPulse() {
    ProfileManager* profile = ProfileManager::Instance();
    // The preference is read at each pulse, so switching vibration off in mid-flight silences the
    // remaining ones.
    if (!profile || !profile->IsVibrationEnabled()) return;
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayHapticLight();
}

}  // namespace

RewardAddAnimation::RewardAddAnimation() {
    // The name has to match the string AnimateGems passes to Invoke, or the copy would never be
    // destroyed.
    RegisterOperation("DestroyAnim", &RewardAddAnimation::DestroyAnim);
}

Engine::SceneObject* RewardAddAnimation::Template() { return TemplateRef().Get(); }
void RewardAddAnimation::SetTemplate(Engine::SceneObject* rewardAnimation) {
    TemplateRef() = rewardAnimation;
}

RewardAddAnimation* RewardAddAnimation::Spawn(Engine::SceneObject* parent) {
    Engine::SceneObject* source = Template();
    if (!source || !parent) return nullptr;
    Engine::SceneObject* copy = parent->GetScene()->Instantiate(*source, parent, false);
    copy->GetTransform()->SetLocalScale(Engine::Vector3::One());
    copy->SetActive(true);
    RewardAddAnimation* animation = copy->GetComponent<RewardAddAnimation>();
    // Without the component nothing would ever destroy the copy, so it is removed here and the
    // caller gets null.
    if (!animation) parent->GetScene()->Destroy(copy);
    return animation;
}

void RewardAddAnimation::PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay) {
    elementMovePosition = toPosition;
    StartRoutine(AnimateGems(delay));
}

Engine::Routine RewardAddAnimation::AnimateGems(float delay) {
    co_await Engine::Seconds(delay);
    // A template with fewer than ten gems flies the ones it has.
    const size_t count = std::min(allElements.size(), static_cast<size_t>(kMaxElements));
    for (size_t i = 0; i < count; ++i) {
        if (Engine::RectTransform* gem = allElements[i].Get())
            UITween::ZVTweenExtentions::Position(gem, elementMovePosition, kFlightSeconds)
                ->OnComplete(LightPulse);
        // The gap is waited out even for an empty reference, so the rhythm of the pulses stays
        // even.
        co_await Engine::Seconds(kElementGap);
        LightPulse();
    }
    // Counted from one gap after the last launch: that gem lands 0.5 s after leaving and the copy
    // goes at 0.55 s. Ten gems take 10 * 0.05 + 0.5 = 1 s after the initial delay.
    Invoke("DestroyAnim", kDestroyDelay);
}

void RewardAddAnimation::DestroyAnim() {
    if (Engine::SceneObject* object = GetSceneObject()) object->GetScene()->Destroy(object);
}

}  // namespace Tilvane
