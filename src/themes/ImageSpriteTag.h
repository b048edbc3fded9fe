#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a UI image on its own object with the theme's sprite of `spriteTag`.
class ImageSpriteTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(ImageSpriteTag)

    Engine::Ref<Engine::Image> thisImage;
    std::string spriteTag;

protected:
    void FindElement() override { thisImage = GetComponent<Engine::Image>(); }
    void Paint() override { ThemeManagerExtentions::SetSpriteWithThemeId(thisImage.Get(), spriteTag); }
};

}  // namespace Tilvane
