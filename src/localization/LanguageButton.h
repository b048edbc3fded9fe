#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/localization/LocalizedLanguage.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tilvane {

/// One language of the language screen: its name, and a check mark while it is the current language.
/// Its button (bound in the screen data) switches to its language.
class LanguageButton : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LanguageButton)

    /// Shows `lang`, with the check mark when `isActive`.
    void SetLanaguage(const Localization::LocalizedLanguage& lang, bool isActive);
    /// Switches to this button's language unless it is the current one (after the press guard).
    void OnLanagueButtonPressed();
    /// Moves the check mark to the button of the new language.
    void OnLanguageChanged(const Localization::LocalizedLanguage& lang);

    Localization::LocalizedLanguage currentButtonLanaguage;
    Engine::Ref<Engine::Text> txtLangaugeName;
    Engine::Ref<Engine::Image> imgCheckMark;
    /// A separator line, left to the screen data.
    Engine::Ref<Engine::Image> imgLine;
    bool isActiveLangauge = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCheckMark(bool shown);

    Engine::Subscription languageChanged_;
};

}  // namespace Tilvane
