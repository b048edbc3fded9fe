#pragma once
#include "engine/ui/Image.h"
#include "src/tween/ZVColorTween.h"

namespace Tilvane::UITween {

/// Tweens the colour of the UI image on its object.
class ZVImageColor final : public ZVColorTween<ZVImageColor, Engine::Image> {};

}  // namespace Tilvane::UITween
