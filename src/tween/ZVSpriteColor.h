#pragma once
#include "engine/ui/SpriteRenderer.h"
#include "src/tween/ZVColorTween.h"

namespace Tilvane::UITween {

/// Tweens the colour of the sprite renderer on its object.
class ZVSpriteColor final : public ZVColorTween<ZVSpriteColor, Engine::SpriteRenderer> {};

}  // namespace Tilvane::UITween
