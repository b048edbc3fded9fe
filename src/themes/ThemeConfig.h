#pragma once
#include <memory>
#include <string>

#include "src/themes/UITheme.h"

namespace Tilvane {

/// One theme as the settings offer it: its name (the key of the selection and of its unlock flag), its
/// preview picture, its tag tables and how it is unlocked.
struct ThemeConfig {
    bool isEnabled = true;
    std::string themeName;
    /// Shown on the theme's card; one of the theme's own sprites.
    const Engine::Sprite* demoSprite = nullptr;
    std::shared_ptr<const UITheme> uiTheme;
    /// 1: unlocked from the start; any other value: must be bought.
    int defaultStatus = 0;
    /// Price in gems.
    int unlockCost = 0;
};

}  // namespace Tilvane
