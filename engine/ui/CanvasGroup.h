#pragma once
#include "engine/core/Component.h"
#include "engine/core/VisualChange.h"

namespace Engine {

/// Opacity and interactability of a whole subtree of UI elements.
class CanvasGroup : public Component {
public:
    ENGINE_COMPONENT_CLONE(CanvasGroup)
    CanvasGroup() { drawnAs_ = Drawn::Group; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { VisualChange::Set(alpha_, a < 0 ? 0 : (a > 1 ? 1 : a)); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    /// When false, nothing in the subtree receives touches.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { VisualChange::Set(ignoreParentGroups_, v); }

    /// Product of the alphas of the enabled groups on `object` and above it.
    static float EffectiveAlpha(const class SceneObject* object);
    /// Whether every enabled group on and above `object` lets it be interacted with.
    static bool EffectiveInteractable(const class SceneObject* object);
    static bool EffectiveBlocksRaycasts(const class SceneObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
