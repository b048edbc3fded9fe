#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace Tilvane {

/// A colour reached by a tag.
struct ColorThemeTag {
    std::string tagName;
    Engine::Color tagColor;
};

/// A sprite reached by a tag.
struct SpriteThemeTag {
    std::string tagName;
    const Engine::Sprite* tagSprite = nullptr;
};

/// One theme's tag tables (a theme asset such as "UIThemes/DefaultTheme"). Its sprites are generated from
/// the asset's art at start-up and live as long as the theme; every sprite is reachable by its own name as
/// a tag.
struct UITheme {
    std::vector<ColorThemeTag> colorTags;
    std::vector<SpriteThemeTag> spriteTags;

    /// The asset the theme was read from, for messages.
    std::string assetName;
    /// Owns what `spriteTags` point at.
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;

    /// The colour of the first entry with this tag name (exact, case-sensitive), or null.
    const Engine::Color* FindColor(std::string_view tagName) const {
        for (const ColorThemeTag& c : colorTags)
            if (c.tagName == tagName) return &c.tagColor;
        return nullptr;
    }
    /// The sprite of the first entry with this tag name, or null.
    const Engine::Sprite* FindSprite(std::string_view tagName) const {
        for (const SpriteThemeTag& s : spriteTags)
            if (s.tagName == tagName) return s.tagSprite;
        return nullptr;
    }
};

}  // namespace Tilvane
