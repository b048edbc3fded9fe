#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/VisualChange.h"

namespace Engine {

/// Base of UI elements that draw: a tint colour and whether the element receives touches.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    Graphic() { affectsHitTests_ = true; }
    void SetColor(Color c) { VisualChange::Set(color_, c); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    /// Opacity after the UI groups above it (product of their alphas) and its own colour.
    float EffectiveAlpha() const;

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine
