#pragma once
#include "engine/ui/Text.h"
#include "src/tween/ZVColorTween.h"

namespace Tilvane::UITween {

/// Tweens the colour of the text label on its object.
class ZVTextColor final : public ZVColorTween<ZVTextColor, Engine::Text> {};

}  // namespace Tilvane::UITween
