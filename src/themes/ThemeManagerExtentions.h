#pragma once
#include <string>

namespace Engine {
class Image;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace Engine

namespace Tilvane {

/// Paints a drawn element with the current theme's colour or sprite of a tag. An absent element or an
/// empty tag leaves it alone; so does a sprite tag no theme has.
class ThemeManagerExtentions {
public:
    static void SetColorWithThemeId(Engine::Image* image, const std::string& colorTag);
    static void SetColorWithThemeId(Engine::SpriteRenderer* renderer, const std::string& colorTag);
    static void SetColorWithThemeId(Engine::Text* text, const std::string& colorTag);
    static void SetColorWithThemeId(Engine::TextMesh* text, const std::string& colorTag);
    static void SetSpriteWithThemeId(Engine::Image* image, const std::string& spriteTag);
    static void SetSpriteWithThemeId(Engine::SpriteRenderer* renderer, const std::string& spriteTag);
};

}  // namespace Tilvane
