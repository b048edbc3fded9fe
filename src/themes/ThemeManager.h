#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "src/themes/UIThemeSettings.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The current colour and sprite theme and the look-ups by tag. On creation it reads "UIThemeSettings"
/// (unless settings were assigned before), picks the stored theme ("currentThemeName") or, on the first
/// run, the `defaultTheme`-th enabled, named, default-unlocked theme, and raises
/// `OnThemeInitializedEvent`. With themes switched off (`useUIThemes` false) it answers from the fixed
/// theme "UIThemes/DefaultTheme" and raises nothing.
///
///     ThemeManager* theme = ThemeManager::Instance();
///     image->SetSprite(theme->GetBlockSpriteWithTag("Red"));
///     label->SetColor(theme->GetThemeColorWithTag("ScoreText"));
///
/// A stored name that no configured theme has is ignored: the first-run choice applies (in memory; the
/// stored text is left as it is), and the name is only ever compared, never made into a file name.
/// A tag the current theme lacks is answered from "UIThemes/DefaultTheme", and reported once.
class ThemeManager : public Singleton<ThemeManager, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(ThemeManager)

    static constexpr const char* kCurrentThemeKey = "currentThemeName";

    std::string currentThemeName;
    /// Held while starting up; dropped after initialisation.
    std::shared_ptr<const UIThemeSettings> uiThemeSettings;
    std::shared_ptr<const UITheme> currentUITheme;
    bool hasInitialised = false;
    /// Themes are switchable (the settings panel shows its theme button only then).
    bool UIThemeEnabled = false;

    /// Raised with the theme's name once the stored or first-run theme is in place.
    static inline Engine::Event<std::string> OnThemeInitializedEvent;
    /// Raised with the theme's name after `SetTheme`.
    static inline Engine::Event<std::string> OnThemeChangedEvent;

    const UITheme* GetCurrentTheme() const { return currentUITheme.get(); }
    const std::string& GetCurrentThemeName() const { return currentThemeName; }
    /// The colour of the tag in the current theme (white when no theme has it).
    Engine::Color GetThemeColorWithTag(const std::string& colorTag) const;
    /// The sprite of the tag in the current theme (null when no theme has it).
    const Engine::Sprite* GetThemeSpriteWithTag(const std::string& spriteTag) const;
    /// The same look-up; the board, its cells and the shapes use it whenever they build or re-skin a block.
    const Engine::Sprite* GetBlockSpriteWithTag(const std::string& spriteTag) const;

    /// Makes the theme current, stores its name and raises `OnThemeChangedEvent`. Existing blocks keep
    /// their sprites; the tag components re-skin their elements. It does not check that the theme is
    /// unlocked.
    void SetTheme(const ThemeConfig& themeSetting);
    /// Picks the stored or first-run theme; runs once.
    void Initialise();

    /// A theme is in place to answer from: the initialised one, or the fixed one when themes are off.
    bool HasTheme() const { return hasInitialised || currentUITheme != nullptr; }
    /// Why the theme assets could not be read ("" when they were): the game does not start without them.
    const std::string& LoadError() const { return loadError_; }

    /// A theme's colour for a tag, from that theme or else from the default theme, white when neither has
    /// it: how a theme card paints itself in its own colours whatever theme is current.
    static Engine::Color ColorOfTheme(const UITheme* theme, const std::string& colorTag);
    /// The same for sprites (null when neither has it).
    static const Engine::Sprite* SpriteOfTheme(const UITheme* theme, const std::string& spriteTag);

protected:
    void OnAwake() override;

private:
    /// The theme the first run gets: the `defaultTheme`-th eligible one, else the first eligible, else none.
    const ThemeConfig* FirstRunTheme() const;
    const ThemeConfig* FindTheme(const std::string& name) const;
    void Use(const ThemeConfig* config);

    std::string loadError_;
};

}  // namespace Tilvane
