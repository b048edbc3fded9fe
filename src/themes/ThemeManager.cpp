#include "src/themes/ThemeManager.h"

#include <array>
#include <utility>

#include "engine/ui/Sprite.h"

namespace Tilvane {

namespace {
// Tags are short words: saved games join them with ',' and '-', so neither may appear in one.
constexpr std::array<std::pair<const char*, const char*>, 12> kDefaultTheme{{
    {"Orange", "block_orange"},
    {"Yellow", "block_yellow"},
    {"Red", "block_red"},
    {"Purple", "block_purple"},
    {"Blue", "block_blue"},
    {"Cyan", "block_cyan"},
    {"Green", "block_green"},
    {"EmptyCell", "cell_empty"},
    {"CellHighlight", "cell_highlight"},
    {"Bomb", "bomb"},
    {"BombRing", "bomb_ring"},
    {"White", "white"},
}};
}  // namespace

std::string ThemeManager::DefaultThemeSpriteName(const std::string& spriteTag) {
    for (auto& [tag, name] : kDefaultTheme)
        if (spriteTag == tag) return name;
    return {};
}

const Engine::Sprite* ThemeManager::GetThemeSpriteWithTag(const std::string& spriteTag) const {
    std::string name = DefaultThemeSpriteName(spriteTag);
    return name.empty() ? nullptr : Engine::SpriteLibrary::Find(name);
}

const Engine::Sprite* ThemeManager::GetBlockSpriteWithTag(const std::string& spriteTag) const {
    return GetThemeSpriteWithTag(spriteTag);
}

}  // namespace Tilvane
