#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/localization/LocalizedLanguage.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// The language screen: when it starts it lists every enabled offered language as a copy of
/// `languageButtonTemplate` under `languageListContent`, the current one checked. With localization not
/// supported the list stays empty.
class LangaugeSelection : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LangaugeSelection)

    void PrepareLanguageSelectionScreen();
    /// A new button for `lang` at the end of the list.
    Engine::SceneObject* GetLanguageButton(const Localization::LocalizedLanguage& lang, bool isActive);
    /// Hides the screen (after the press guard).
    void OnCloseButtonPressed();

    Engine::Ref<Engine::SceneObject> languageButtonTemplate;
    Engine::Ref<Engine::SceneObject> languageListContent;

    void Start() override;
};

}  // namespace Tilvane
