#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/themes/ThemeConfig.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

/// One theme's card: painted in that theme's colours whatever theme is current, with its select, unlock
/// or active button. A press buys a locked theme with gems (the shop opens when they are short) and
/// selects an unlocked one; theme changes keep exactly one card active.
class ThemeButton : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ThemeButton)
    ThemeButton();

    void SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive);
    void OnThemeButtonPressed();
    void UnlockTheme();
    void UpdateUIAfterUnlock();
    void OnThemeChanged(const std::string& themeName);

    ThemeConfig currentSelectedTheme;
    Engine::Ref<Engine::Text> txtThemeName;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Image> imgBlockSample;
    Engine::Ref<Engine::Button> btnSelect;
    Engine::Ref<Engine::Button> btnUnlock;
    Engine::Ref<Engine::Button> btnActive;
    Engine::Ref<Engine::SceneObject> imgBorder;
    Engine::Ref<Engine::RectTransform> gemsIcon;
    Engine::Ref<Engine::Text> txtUnlockPrice;
    bool isActiveTheme = false;
    bool isUnlockedTheme = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButtons(bool select, bool unlock, bool active);
    Engine::Subscription themeChanged_;
};

}  // namespace Tilvane
