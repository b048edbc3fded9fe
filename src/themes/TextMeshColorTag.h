#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/SpriteRenderer.h"
#include "src/themes/ThemeManagerExtentions.h"
#include "src/themes/ThemeTag.h"

namespace Tilvane {

/// Paints a 3D text mesh on its own object with the theme's colour of `colorTag`.
class TextMeshColorTag : public ThemeTag {
public:
    ENGINE_COMPONENT_CLONE(TextMeshColorTag)

    Engine::Ref<Engine::TextMesh> thisText;
    std::string colorTag;

protected:
    void FindElement() override { thisText = GetComponent<Engine::TextMesh>(); }
    void Paint() override { ThemeManagerExtentions::SetColorWithThemeId(thisText.Get(), colorTag); }
};

}  // namespace Tilvane
