/*
 * Runs a small state machine whose states are sets of curves, and writes the sampled values onto
 * the component's own object. Play selects a state and rewinds it, Update moves its time forward
 * and handles looping or the step to the next state, and both end in Apply, which reads current_
 * and time_. Triggers are a level above: SetTrigger plays the registered state at once or parks
 * the name in pendingTriggers_, which Update tries again before it advances time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Animator::AddState(AnimatorState state) {
    if (default_.empty()) default_ = state.name;
    std::string name = state.name;
    // Adding a name again replaces the earlier state, and the default stays the one chosen before.
    states_[name] = std::move(state);
}

void Animator::AddTrigger(const std::string& trigger, const std::string& state) { triggers_[trigger] = state; }

void Animator::Play(const std::string& state) {
    // An unknown name leaves the current state running untouched. Playing the state already
    // current restarts it from time 0.
    if (!states_.count(state)) return;
    current_ = state;
    time_ = 0;
    playing_ = true;
    // The first frame shows at once, so a window told to open is never drawn in its previous pose.
    if (IsActiveAndEnabled()) Apply();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsActiveAndEnabled()) return;
    auto it = triggers_.find(trigger);
    if (it != triggers_.end() && states_.count(it->second)) {
        // The same trigger may still be pending from before its state was registered; left there,
        // it would restart the state at the next Update.
        ResetTrigger(trigger);
        Play(it->second);
        return;
    }
    // A waiting trigger is kept once, so setting it twice fires it once.
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), trigger) == pendingTriggers_.end())
        pendingTriggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    pendingTriggers_.erase(std::remove(pendingTriggers_.begin(), pendingTriggers_.end(), trigger),
                           pendingTriggers_.end());
}

float Animator::NormalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end()) return 0;
    // Length 2 at time 0.5 gives 0.25. A state without length counts as finished, and an unknown
    // state gives 0.
    return it->second.length > 0 ? time_ / it->second.length : 1;
}

void Animator::OnEnable() {
    // Coming back on starts over from the default state, as such animators do.
    if (!default_.empty()) Play(default_);
}

void Animator::OnDisable() { pendingTriggers_.clear(); }

void Animator::Update(float dt) {
    // Triggers set before a transition for them was registered.
    for (size_t i = 0; i < pendingTriggers_.size();) {
        auto it = triggers_.find(pendingTriggers_[i]);
        if (it == triggers_.end() || !states_.count(it->second)) {
            ++i;
            continue;
        }
        std::string state = it->second;
        // Erasing moves the next name into slot i, so i stays put. If several triggers became
        // ready, they play in the order they were set and the last one decides the state.
        pendingTriggers_.erase(pendingTriggers_.begin() + static_cast<long>(i));
        Play(state);
    }
    // States may be added after the component was enabled, when OnEnable had no default to play.
    if (current_.empty() && !default_.empty()) Play(default_);
    if (!playing_) return;
    auto it = states_.find(current_);
    if (it == states_.end()) {
        playing_ = false;
        return;
    }
    time_ += dt;
    const AnimatorState* state = &it->second;
    if (state->loop) {
        // With length 0.5, a time of 0.55 wraps to 0.05, so the loop keeps its pace whatever the
        // frame step. fmod by a zero length would give NaN.
        time_ = state->length > 0 ? std::fmod(time_, state->length) : 0;
    } else if (time_ >= state->length) {
        auto next = states_.find(state->next);
        if (!state->next.empty() && next != states_.end()) {
            float carry = state->length > 0 ? time_ - state->length : 0;
            current_ = state->next;
            // Time beyond the end passes to the next state: length 0.2 at time 0.25 starts it at
            // 0.05. The cap keeps a long frame from running past that state's end, so one Update
            // moves on by at most one state.
            time_ = std::min(carry, next->second.length);
        } else {
            // Pins the time to the exact end; the Apply below still runs this once, so the final
            // pose is written before updates stop.
            time_ = state->length;
            playing_ = false;
        }
    }
    Apply();
}

// Curves are written in list order, so where two touch the same value, as ScaleUniform and ScaleX
// do, the later one wins. Axes a curve does not name are read back and kept.
void Animator::Apply() {
    auto it = states_.find(current_);
    SceneObject* o = GetSceneObject();
    if (it == states_.end() || !o) return;
    Transform* t = o->GetTransform();
    RectTransform* rt = o->GetRectTransform();
    for (const auto& [property, curve] : it->second.curves) {
        float v = curve.Evaluate(time_);
        switch (property) {
            case AnimatedProperty::ScaleX: {
                Vector3 s = t->LocalScale();
                t->SetLocalScale({v, s.y, s.z});
                break;
            }
            case AnimatedProperty::ScaleY: {
                Vector3 s = t->LocalScale();
                t->SetLocalScale({s.x, v, s.z});
                break;
            }
            case AnimatedProperty::ScaleUniform: {
                Vector3 s = t->LocalScale();
                t->SetLocalScale({v, v, s.z});
                break;
            }
            case AnimatedProperty::AnchoredX:
                // Objects without a RectTransform move by their local position instead, so the
                // same clip works on both kinds.
                if (rt) {
                    rt->SetAnchoredPosition({v, rt->AnchoredPosition().y});
                } else {
                    Vector3 p = t->LocalPosition();
                    t->SetLocalPosition({v, p.y, p.z});
                }
                break;
            case AnimatedProperty::AnchoredY:
                if (rt) {
                    rt->SetAnchoredPosition({rt->AnchoredPosition().x, v});
                } else {
                    Vector3 p = t->LocalPosition();
                    t->SetLocalPosition({p.x, v, p.z});
                }
                break;
            case AnimatedProperty::RotationZ: {
                Vector3 e = t->LocalEulerAngles();
                t->SetLocalEulerAngles({e.x, e.y, v});
                break;
            }
            case AnimatedProperty::GroupAlpha:
                if (auto* group = o->GetComponent<CanvasGroup>()) group->SetAlpha(v);
                break;
            case AnimatedProperty::GraphicAlpha:
                if (auto* graphic = o->GetComponent<Graphic>()) {
                    Color c = graphic->GetColor();
                    // Cubic curves can overshoot their key values, so the alpha is held to 0..1
                    // before it goes into the colour.
                    c.a = Clamp01(v);
                    graphic->SetColor(c);
                }
                break;
        }
    }
}

}  // namespace Engine
