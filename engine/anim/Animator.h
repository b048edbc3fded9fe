#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// What a clip animates on its object.
enum class AnimatedProperty { ScaleX, ScaleY, ScaleUniform, AnchoredX, AnchoredY, RotationZ, GroupAlpha, GraphicAlpha };

/// A named state: curves over the clip's length, optionally looping, and the state that follows when it ends.
struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;  // empty: stay on the last frame
    std::vector<std::pair<AnimatedProperty, AnimationCurve>> curves;
};

/// Animators that play named states and fire named triggers ("Close", "Press", "Animate"). A trigger moves to the
/// state registered for it (from any state) at once and is consumed; an unknown trigger stays set until a
/// transition for it is registered (checked at each update), as is usual for such animators, but is cleared when
/// the animator is disabled. Triggers set on a disabled animator or inactive object are ignored. Playing a state
/// shows its first frame at once; each update advances the state's time by the frame's step and writes the
/// curves. Becoming enabled starts over from the default state (the first one added unless set).
class Animator : public Component {
public:
    ENGINE_COMPONENT_CLONE(Animator)

    void AddState(AnimatorState state);
    void AddTrigger(const std::string& trigger, const std::string& state);
    void SetDefaultState(const std::string& state) { default_ = state; }

    void Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const;
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void Apply();
    std::unordered_map<std::string, AnimatorState> states_;
    std::unordered_map<std::string, std::string> triggers_;
    std::vector<std::string> pendingTriggers_;
    std::string default_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace Engine
