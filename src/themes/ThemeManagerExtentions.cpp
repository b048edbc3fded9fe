/*
 * Looks up a tag in the current theme through the ThemeManager instance and applies the result to
 * an image, renderer or text. Two templates hold the checks and the look-up, so the public
 * overloads only pick the element type.
 */
#include "src/themes/ThemeManagerExtentions.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/themes/ThemeManager.h"

namespace Tilvane {

namespace {

template <class Element>
void PaintColor(Element* element, const std::string& tag) {
    ThemeManager* theme = ThemeManager::Instance();
    // Unlike a sprite, a colour is applied even when no theme has the tag: the element then turns
    // white.
    if (element && theme && !tag.empty()) element->SetColor(theme->GetThemeColorWithTag(tag));
}

template <class Element>
void PaintSprite(Element* element, const std::string& tag) {
    ThemeManager* theme = ThemeManager::Instance();
    // The tag is tested before the look-up, so an element without one never reaches the
    // default-theme fallback.
    if (!element || !theme || tag.empty()) return;
    if (const Engine::Sprite* sprite = theme->GetThemeSpriteWithTag(tag)) element->SetSprite(sprite);
}

}  // namespace

void ThemeManagerExtentions::SetColorWithThemeId(Engine::Image* image, const std::string& tag) {
    PaintColor(image, tag);
}

void ThemeManagerExtentions::SetColorWithThemeId(Engine::SpriteRenderer* renderer, const std::string& tag) {
    PaintColor(renderer, tag);
}

void ThemeManagerExtentions::SetColorWithThemeId(Engine::Text* text, const std::string& tag) {
    PaintColor(text, tag);
}

void ThemeManagerExtentions::SetColorWithThemeId(Engine::TextMesh* text, const std::string& tag) {
    PaintColor(text, tag);
}

void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::Image* image, const std::string& tag) {
    PaintSprite(image, tag);
}

void ThemeManagerExtentions::SetSpriteWithThemeId(Engine::SpriteRenderer* renderer, const std::string& tag) {
    PaintSprite(renderer, tag);
}

}  // namespace Tilvane
