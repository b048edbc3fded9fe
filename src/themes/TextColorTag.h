#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a text label on its own object with the theme's colour of `colorTag`.
class TextColorTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(TextColorTag)

    Engine::Ref<Engine::Text> thisText;
    std::string colorTag;

protected:
    void FindElement() override { thisText = GetComponent<Engine::Text>(); }
    void Paint() override { ThemeManagerExtentions::SetColorWithThemeId(thisText.Get(), colorTag); }
};

}  // namespace Tilvane
