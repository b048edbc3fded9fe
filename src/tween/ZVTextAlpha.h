#pragma once
#include "engine/ui/Text.h"
#include "src/tween/ZVAlphaTween.h"

namespace Tilvane::UITween {

/// Tweens the opacity of the text label on its object.
class ZVTextAlpha final : public ZVAlphaTween<ZVTextAlpha, Engine::Text> {};

}  // namespace Tilvane::UITween
