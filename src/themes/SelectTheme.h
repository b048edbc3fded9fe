#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

struct ThemeConfig;

/// The theme window: one card per offered theme, built once from a template, each painted in its own
/// theme's colours; the gems balance shows while the window is open.
class SelectTheme : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(SelectTheme)

    void PrepareThemeSelectionScreen();
    /// A new card for `setting`; the unlock state comes from the store, not from the second argument.
    Engine::SceneObject* GetThemeButton(const ThemeConfig& setting, bool defaultUnlockStatus, bool isActive);
    void OnCloseButtonPressed();

    Engine::Ref<Engine::SceneObject> themeButtonTemplate;
    Engine::Ref<Engine::SceneObject> themeListContent;

    void Awake() override { PrepareThemeSelectionScreen(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tilvane
