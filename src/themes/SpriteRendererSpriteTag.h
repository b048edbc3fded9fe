#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a sprite renderer on its own object with the theme's sprite of `spriteTag`.
class SpriteRendererSpriteTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(SpriteRendererSpriteTag)

    Engine::Ref<Engine::SpriteRenderer> thisRenderer;
    std::string spriteTag;

protected:
    void FindElement() override { thisRenderer = GetComponent<Engine::SpriteRenderer>(); }
    void Paint() override { ThemeManagerExtentions::SetSpriteWithThemeId(thisRenderer.Get(), spriteTag); }
};

}  // namespace Tilvane
