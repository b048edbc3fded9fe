#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "src/themes/UIThemeSettings.h"

namespace Tilvane {

/// Reads the theme assets: "UIThemeSettings" and the theme assets it names ("UIThemes/DefaultTheme", ...).
/// A theme asset holds its colour tags and the palette ("art": {"vars", "templates"}) from which the
/// shared sprite set "art/themed" is generated for it; each generated sprite is a sprite tag of the theme
/// under its own name. A theme is read and its sprites generated once per run and assets folder, then
/// handed out again, so that sprites shown on screen live for the whole run.
///
/// Every fault is refused with one message naming the file and the field: a missing file, text that is
/// not JSON, a wrong type, an unknown field, a colour that is not "#rrggbb", "#rrggbbaa" or [r, g, b, a]
/// in 0..1, a theme name used twice, a sprite description that does not draw.
class ThemeAssets {
public:
    static constexpr const char* kSettingsAsset = "UIThemeSettings";
    static constexpr const char* kDefaultThemeAsset = "UIThemes/DefaultTheme";
    static constexpr const char* kArtAsset = "art/themed";

    struct SettingsResult {
        std::shared_ptr<const UIThemeSettings> settings;
        std::string error;
        bool Ok() const { return settings != nullptr; }
    };
    struct ThemeResult {
        std::shared_ptr<const UITheme> theme;
        std::string error;
        bool Ok() const { return theme != nullptr; }
    };

    /// "UIThemeSettings" with every theme it names.
    static SettingsResult LoadSettings();
    /// One theme asset by name.
    static ThemeResult LoadTheme(const std::string& assetName);
    /// Forgets the themes read so far (a test that changes the assets folder's files).
    static void Forget();

    /// A tag colour: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
    static bool ReadColor(const nlohmann::ordered_json& value, Engine::Color& color);
};

}  // namespace Tilvane
