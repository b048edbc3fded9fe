#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a UI image on its own object with the theme's colour of `colorTag`.
class ImageColorTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(ImageColorTag)

    Engine::Ref<Engine::Image> thisImage;
    std::string colorTag;

protected:
    void FindElement() override { thisImage = GetComponent<Engine::Image>(); }
    void Paint() override { ThemeManagerExtentions::SetColorWithThemeId(thisImage.Get(), colorTag); }
};

}  // namespace Tilvane
