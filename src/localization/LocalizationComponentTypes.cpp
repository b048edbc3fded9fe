/*
 * Registers the localization components with the scene file registry, binding the names used in
 * window files to C++ members. The two label components go through AddLabel, which adds the fields
 * of their common base; the others list their own fields and handlers directly. The strings are
 * the lookup names, so they keep the members' spelling, such as "LangaugeSelection".
 */
#include "src/localization/LocalizationComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/localization/LangaugeSelection.h"
#include "src/localization/LanguageButton.h"
#include "src/localization/LocalizationManager.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/LocalizedTextFormatted.h"

namespace Tilvane::Localization {

namespace {

// The two label components share their fields through their base.
template <class T, class V>
V T::*Own(V LocalizedLabel::*member) {
    // `&LocalizedText::txtTag` would still have the type of a LocalizedLabel member, because the
    // field is declared in the base. The cast makes it a member pointer of T, which is valid for a
    // derived class.
    return static_cast<V T::*>(member);
}

template <class T>
Engine::ComponentType<T> AddLabel(Engine::ComponentTypeRegistry& registry, const char* name) {
    return registry.Add<T>(name)
        .Field("txtTag", Own<T>(&LocalizedLabel::txtTag))
        .Field("thisText", Own<T>(&LocalizedLabel::thisText));
}

}  // namespace

void RegisterLocalizationComponentTypes(Engine::ComponentTypeRegistry& registry) {
    registry.Add<LocalizationManager>("LocalizationManager");
    AddLabel<LocalizedText>(registry, "LocalizedText");
    // AddLabel returns the registration, so the two value fields are chained after the shared
    // ones.
    AddLabel<LocalizedTextFormatted>(registry, "LocalizedTextFormatted")
        .Field("formattedValue1", &LocalizedTextFormatted::formattedValue1)
        .Field("formattedValue2", &LocalizedTextFormatted::formattedValue2);
    registry.Add<LangaugeSelection>("LangaugeSelection")
        .Field("languageButtonTemplate", &LangaugeSelection::languageButtonTemplate)
        .Field("languageListContent", &LangaugeSelection::languageListContent)
        .Handler("OnCloseButtonPressed", &LangaugeSelection::OnCloseButtonPressed);
    registry.Add<LanguageButton>("LanguageButton")
        .Field("txtLangaugeName", &LanguageButton::txtLangaugeName)
        .Field("imgCheckMark", &LanguageButton::imgCheckMark)
        .Field("imgLine", &LanguageButton::imgLine)
        .Handler("OnLanagueButtonPressed", &LanguageButton::OnLanagueButtonPressed);
}

}  // namespace Tilvane::Localization
