#pragma once
#include "engine/ui/Image.h"
#include "src/tween/ZVAlphaTween.h"

namespace Tilvane::UITween {

/// Despite its name, tweens the opacity of the UI image on its object, exactly like ZVImageAlpha.
class ZVFloatRoteteBy final : public ZVAlphaTween<ZVFloatRoteteBy, Engine::Image> {};

}  // namespace Tilvane::UITween
