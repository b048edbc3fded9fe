/*
 * Scales the tint's own alpha by the combined alpha of the enabled canvas groups from its object
 * upward.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(GetSceneObject()); }

}  // namespace Engine
