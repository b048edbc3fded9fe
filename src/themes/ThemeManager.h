#pragma once
#include <string>

#include "src/utils/Singleton.h"

namespace Engine {
struct Sprite;
}

namespace Tilvane {

/// Answers look-ups of theme tags. Until the theme settings are loaded it answers from the built-in
/// default theme, whose block tags name sprites of the sprite library.
class ThemeManager : public Singleton<ThemeManager, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(ThemeManager)

    /// The sprite of a tag of the current theme, or null for a tag the theme does not define.
    const Engine::Sprite* GetThemeSpriteWithTag(const std::string& spriteTag) const;
    /// The same look-up, used wherever a block is built or re-skinned.
    const Engine::Sprite* GetBlockSpriteWithTag(const std::string& spriteTag) const;

    /// The sprite-library name the default theme gives a tag, or "" when it has none.
    static std::string DefaultThemeSpriteName(const std::string& spriteTag);
};

}  // namespace Tilvane
