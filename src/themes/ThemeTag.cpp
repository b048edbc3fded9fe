/*
 * Repaints the element on theme events only between OnEnable and OnDisable. OnEnable subscribes
 * first and then paints from the theme in place, which makes up for a change missed while
 * disabled.
 */
#include "src/themes/ThemeTag.h"

#include "src/themes/ThemeManager.h"

namespace Tilvane {

void ThemeTag::Awake() {
    FindElement();
    RefreshIfThemed();
}

void ThemeTag::OnEnable() {
    initialized_ = ThemeManager::OnThemeInitializedEvent.Subscribe([this](const std::string&) { Refresh(); });
    changed_ = ThemeManager::OnThemeChangedEvent.Subscribe([this](const std::string&) { Refresh(); });
    RefreshIfThemed();
}

void ThemeTag::OnDisable() {
    initialized_.Reset();
    changed_.Reset();
}

void ThemeTag::RefreshIfThemed() {
    ThemeManager* theme = ThemeManager::Instance();
    if (theme && theme->HasTheme()) Refresh();
}

}  // namespace Tilvane
