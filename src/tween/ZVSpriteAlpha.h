#pragma once
#include "engine/ui/SpriteRenderer.h"
#include "src/tween/ZVAlphaTween.h"

namespace Tilvane::UITween {

/// Tweens the opacity of the sprite renderer on its object.
class ZVSpriteAlpha final : public ZVAlphaTween<ZVSpriteAlpha, Engine::SpriteRenderer> {};

}  // namespace Tilvane::UITween
