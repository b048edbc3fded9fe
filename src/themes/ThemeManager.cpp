/*
 * Chooses the theme at start-up and answers colour and sprite look-ups from it. OnAwake loads the
 * settings and either settles on the default theme or lets Initialise pick from the stored name or
 * the first-run rule. From then on, look-ups try the given theme first, then the default theme,
 * then give white or null. SetTheme replaces the current theme, stores its name and tells the
 * listeners.
 */
#include "src/themes/ThemeManager.h"

#include <cstdio>
#include <set>

#include "engine/prefs/PlayerPrefs.h"
#include "src/themes/ThemeAssets.h"

namespace Tilvane {

namespace {

/// One line on standard error the first time a theme lacks a tag, so that a gap in the data shows without
/// flooding the log.
void ReportMissing(const char* kind, const UITheme* theme, const std::string& tag, bool fromDefault) {
    // An empty tag names nothing on purpose (an image whose sprite is set later).
    if (tag.empty()) return;
    // Lives for the whole process and is keyed by kind, theme and tag, so the same tag is reported
    // separately for two themes, or as colour and as sprite.
    static std::set<std::string> reported;
    const std::string name = theme ? theme->assetName : "(no theme)";
    if (!reported.insert(std::string(kind) + "|" + name + "|" + tag).second) return;
    std::fprintf(stderr, "tilvane: theme %s has no %s tag \"%s\"; %s\n", name.c_str(), kind, tag.c_str(),
                 fromDefault ? "using the default theme's" : "no theme has it");
}

std::shared_ptr<const UITheme> DefaultTheme() {
    return ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset).theme;
}

bool IsEligibleFirstRunTheme(const ThemeConfig& c) {
    return c.isEnabled && !c.themeName.empty() && c.uiTheme && c.defaultStatus == 1;
}

}  // namespace

void ThemeManager::OnAwake() {
    if (!uiThemeSettings) {
        ThemeAssets::SettingsResult loaded = ThemeAssets::LoadSettings();
        loadError_ = loaded.error;
        uiThemeSettings = loaded.settings;
    }
    // Without settings UIThemeEnabled and hasInitialised stay false, and loadError_ keeps the
    // reason.
    if (!uiThemeSettings) {
        currentUITheme = DefaultTheme();
        return;
    }
    if (!uiThemeSettings->useUIThemes) {
        ThemeAssets::ThemeResult fixed = ThemeAssets::LoadTheme(ThemeAssets::kDefaultThemeAsset);
        if (!fixed.Ok()) loadError_ = fixed.error;
        currentUITheme = fixed.theme;
        // With the settings gone, a later Initialise returns at its first check, so no theme is
        // picked and no event raised.
        uiThemeSettings.reset();
        return;
    }
    UIThemeEnabled = true;
    Initialise();
}

void ThemeManager::Initialise() {
    if (hasInitialised || !uiThemeSettings) return;
    const ThemeConfig* chosen = nullptr;
    if (Engine::PlayerPrefs::HasKey(kCurrentThemeKey)) {
        chosen = FindTheme(Engine::PlayerPrefs::GetString(kCurrentThemeKey));
        // A name no theme has is ignored rather than trusted: the first-run choice stands in for it.
        if (!chosen) chosen = FirstRunTheme();
    } else {
        chosen = FirstRunTheme();
        // Stored so that the next run takes the HasKey branch; with no eligible theme the key
        // stays absent and the choice is made anew.
        if (chosen) Engine::PlayerPrefs::SetString(kCurrentThemeKey, chosen->themeName);
    }
    Use(chosen);
    // Only after Use: chosen points into these settings, and Use has by now copied the name and
    // shared the theme.
    uiThemeSettings.reset();
    hasInitialised = true;
    OnThemeInitializedEvent.Raise(currentThemeName);
}

void ThemeManager::SetTheme(const ThemeConfig& themeSetting) {
    currentUITheme = themeSetting.uiTheme;
    currentThemeName = themeSetting.themeName;
    Engine::PlayerPrefs::SetString(kCurrentThemeKey, currentThemeName);
    // Raised last, so a listener that looks up a tag already gets the new theme.
    OnThemeChangedEvent.Raise(currentThemeName);
}

Engine::Color ThemeManager::GetThemeColorWithTag(const std::string& colorTag) const {
    return ColorOfTheme(currentUITheme.get(), colorTag);
}

const Engine::Sprite* ThemeManager::GetThemeSpriteWithTag(const std::string& spriteTag) const {
    return SpriteOfTheme(currentUITheme.get(), spriteTag);
}

const Engine::Sprite* ThemeManager::GetBlockSpriteWithTag(const std::string& spriteTag) const {
    return GetThemeSpriteWithTag(spriteTag);
}

Engine::Color ThemeManager::ColorOfTheme(const UITheme* theme, const std::string& colorTag) {
    if (theme)
        if (const Engine::Color* c = theme->FindColor(colorTag)) return *c;
    std::shared_ptr<const UITheme> fallback = DefaultTheme();
    const Engine::Color* c = fallback ? fallback->FindColor(colorTag) : nullptr;
    ReportMissing("colour", theme, colorTag, c != nullptr);
    return c ? *c : Engine::Color::White();
}

const Engine::Sprite* ThemeManager::SpriteOfTheme(const UITheme* theme, const std::string& spriteTag) {
    if (theme)
        if (const Engine::Sprite* s = theme->FindSprite(spriteTag)) return s;
    std::shared_ptr<const UITheme> fallback = DefaultTheme();
    const Engine::Sprite* s = fallback ? fallback->FindSprite(spriteTag) : nullptr;
    ReportMissing("sprite", theme, spriteTag, s != nullptr);
    return s;
}

const ThemeConfig* ThemeManager::FirstRunTheme() const {
    const ThemeConfig* first = nullptr;
    int position = 0;
    for (const ThemeConfig& c : uiThemeSettings->allThemeConfigs) {
        if (!IsEligibleFirstRunTheme(c)) continue;
        // Counts eligible themes only. With A disabled, B and C eligible and defaultTheme 1, B
        // takes position 0 and C, at 1, is returned; defaultTheme 5 gives B.
        if (position++ == uiThemeSettings->defaultTheme) return &c;
        if (!first) first = &c;
    }
    // A `defaultTheme` past the eligible themes falls back to the first of them.
    return first;
}

const ThemeConfig* ThemeManager::FindTheme(const std::string& name) const {
    // Only the name counts here: a bought theme whose defaultStatus is not 1 must still be found.
    for (const ThemeConfig& c : uiThemeSettings->allThemeConfigs)
        if (c.themeName == name) return &c;
    return nullptr;
}

void ThemeManager::Use(const ThemeConfig* config) {
    if (config) {
        currentThemeName = config->themeName;
        currentUITheme = config->uiTheme;
    } else {
        currentThemeName.clear();
        currentUITheme = DefaultTheme();
    }
}

}  // namespace Tilvane
