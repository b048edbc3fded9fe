#pragma once
#include <vector>

#include "src/themes/ThemeConfig.h"

namespace Tilvane {

/// The "UIThemeSettings" asset.
struct UIThemeSettings {
    /// Themes are switchable; when false the fixed theme "UIThemes/DefaultTheme" is used.
    bool useUIThemes = true;
    /// Zero-based position of the first-run theme among the enabled, named, default-unlocked themes.
    int defaultTheme = 0;
    /// All themes in display order.
    std::vector<ThemeConfig> allThemeConfigs;
};

}  // namespace Tilvane
