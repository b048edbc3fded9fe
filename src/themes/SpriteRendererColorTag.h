#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a sprite renderer on its own object with the theme's colour of `colorTag`.
class SpriteRendererColorTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(SpriteRendererColorTag)

    Engine::Ref<Engine::SpriteRenderer> thisRenderer;
    std::string colorTag;

protected:
    void FindElement() override { thisRenderer = GetComponent<Engine::SpriteRenderer>(); }
    void Paint() override { ThemeManagerExtentions::SetColorWithThemeId(thisRenderer.Get(), colorTag); }
};

}  // namespace Tilvane
