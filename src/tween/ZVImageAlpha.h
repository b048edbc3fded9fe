#pragma once
#include "engine/ui/Image.h"
#include "src/tween/ZVAlphaTween.h"

namespace Tilvane::UITween {

/// Tweens the opacity of the UI image on its object.
class ZVImageAlpha final : public ZVAlphaTween<ZVImageAlpha, Engine::Image> {};

}  // namespace Tilvane::UITween
