#pragma once
#include "engine/core/VisualChange.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A UI image: a sprite stretched over the layout rectangle (nine-sliced when the sprite has borders and the
/// type is Sliced), tinted by the colour, optionally cut by a fill amount.
class Image : public Graphic {
public:
    ENGINE_COMPONENT_CLONE(Image)
    Image() { drawnAs_ = Drawn::Image; }
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { VisualChange::Set(sprite_, s); }
    /// Looks the sprite up by name in the sprite library (absent name: no sprite).
    void SetSpriteByName(const std::string& name) { SetSprite(SpriteLibrary::Find(name)); }
    Type GetType() const { return type_; }
    void SetType(Type t) { VisualChange::Set(type_, t); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { VisualChange::Set(fillMethod_, m); }
    /// For Horizontal: fill from the left; Vertical: from the bottom; Radial360: clockwise from the top.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { VisualChange::Set(fillAmount_, Clamp01(f)); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { VisualChange::Set(preserveAspect_, v); }

private:
    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
