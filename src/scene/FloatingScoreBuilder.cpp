/*
 * Builds the floating score as two nested objects, so the holder can be placed anywhere while the
 * animation moves and scales only the label inside it. The label's animator rests in a hidden
 * state, plays the rising state on its trigger and then returns to rest. The returned component
 * holds the text and the animator it needs to show a score.
 */
#include "src/scene/FloatingScoreBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "src/game/ScoreAnimator.h"
#include "src/scene/UiBuilder.h"

namespace Tilvane {

namespace {

Engine::AnimatorState Hidden() {
    Engine::AnimatorState state;
    state.name = "Hidden";
    // A flat curve at zero keeps the label invisible for as long as this state lasts.
    state.curves.push_back(
        {Engine::AnimatedProperty::GraphicAlpha, Engine::AnimationCurve::Linear(0, 0, 1, 0)});
    return state;
}

// Pops in, rises by about half a cell and fades out.
Engine::AnimatorState Rising() {
    const float end = FloatingScoreBuilder::kShowSeconds;
    Engine::AnimatorState state;
    state.name = "Animate";
    state.length = end;
    state.next = "Hidden";
    state.curves.push_back(
        {Engine::AnimatedProperty::AnchoredY, Engine::AnimationCurve::EaseInOut(0, 0, end, 90)});
    // Starts at 0.6, overshoots to 1.15 at 0.15 s and settles at full size by 0.3 s.
    state.curves.push_back({Engine::AnimatedProperty::ScaleUniform,
                            Engine::AnimationCurve({{0, 0.6f}, {0.15f, 1.15f}, {0.3f, 1.0f}, {end, 1.0f}})});
    // Opaque from 0.1 s to 0.55 s, then fades over the remaining 0.35 s. The last key sits at
    // `end`, so kShowSeconds has to stay above 0.55 to keep the keys in time order.
    state.curves.push_back({Engine::AnimatedProperty::GraphicAlpha,
                            Engine::AnimationCurve({{0, 0}, {0.1f, 1}, {0.55f, 1}, {end, 0}})});
    return state;
}

}  // namespace

ScoreAnimator* FloatingScoreBuilder::Build(Engine::Scene& scene, Engine::SceneObject* screen) {
    Engine::SceneObject* holder =
        UiBuilder::Rect(scene, "ScoreFloat", screen, UiPlacement::At({0.5f, 0.5f}, {}, {420, 130}));
    Engine::SceneObject* label = UiBuilder::Rect(scene, "ScoreFloatText", holder, UiPlacement::Stretch());
    Engine::Text* text = UiBuilder::AddText(label, "", UiTextStyle{84, true, UiBuilder::Hex("#ffffff")});
    // Matches the alpha the hidden state holds, so the label is unseen even before the animator
    // first runs.
    text->SetColor({1, 1, 1, 0});

    auto* animator = label->AddComponent<Engine::Animator>();
    animator->AddState(Hidden());
    animator->AddState(Rising());
    // The trigger and the state share one name, so renaming the state in Rising() means changing
    // it here too.
    animator->AddTrigger("Animate", "Animate");
    animator->SetDefaultState("Hidden");

    auto* scoreAnimator = holder->AddComponent<ScoreAnimator>();
    scoreAnimator->txtAnimatingScore = text;
    scoreAnimator->scoereAnim = animator;
    return scoreAnimator;
}

}  // namespace Tilvane
