#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "src/localization/LocalizationSettings.h"
#include "src/utils/Singleton.h"

namespace Tilvane::Localization {

/// The current language and its texts by tag. It initialises itself 0.1 s after its creation: it reads the
/// "LocalizationSettings" asset, offers the enabled languages that have a code and a file, and chooses the
/// current one — the player's stored choice ("currentLang"), else on a first start the device language,
/// else the default language, else a bare "EN" language without texts. Lookups answer "" until then and
/// for tags the language file lacks.
///
///     auto* localization = LocalizationManager::Instance();
///     label->SetText(localization->GetTextWithTag("txtQuitTitle"));
class LocalizationManager : public Singleton<LocalizationManager, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(LocalizationManager)

    /// The text of `key` in the current language, or "" when it has none.
    std::string GetTextWithTag(const std::string& key) const;
    /// The current language, chosen first if none is chosen yet; null when localization is not supported.
    /// The pointer is valid until the language changes.
    const LocalizedLanguage* GetCurrentLanguage();
    /// The player's choice: makes the offered language of `lang`'s code current, loads its file, stores the
    /// code and raises OnLanguageChangedEvent. A null `lang`, or one whose code is not offered, is ignored.
    void SetLocalizedLanguage(const LocalizedLanguage* lang);
    /// The delayed initialisation (also callable directly); a second call only raises the event again.
    void Initialise();
    /// Initialises now when the delayed start has not run yet, for a text wanted in the first frames.
    void InitialiseNow();

    std::shared_ptr<const LocalizationSettings> localizationSettings;
    std::optional<LocalizedLanguage> currentLanaguage;
    /// The offered languages: enabled, with a code and a file, in the settings' order.
    std::vector<LocalizedLanguage> allLocalizedLanaguages;
    bool hasInitialised = false;
    bool isLocalizationSupported = false;
    /// The screens' authored English texts must be replaced: a language other than "EN" was applied, or the
    /// player chose one.
    bool hasLanguageChanged = false;
    std::unordered_map<std::string, std::string> localizedTags;

    /// Raised by Initialise with the current language and whether localization is supported.
    static inline Engine::Event<LocalizedLanguage, bool> OnLocalizationInitializedEvent;
    /// Raised when the player has chosen a language.
    static inline Engine::Event<LocalizedLanguage> OnLanguageChangedEvent;

    static constexpr const char* kCurrentLangKey = "currentLang";
    /// The language the screens are authored in; also the bare fallback language.
    static constexpr const char* kAuthoredLanguageCode = "EN";
    static constexpr double kInitialiseDelay = 0.1;

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    bool initialisingNow_ = false;
    /// The first offered language with this code, or null.
    const LocalizedLanguage* OfferedWithCode(const std::string& code) const;
    /// The choice without the player: device language on a first start, else the stored or default one.
    const LocalizedLanguage* ChooseLanguage() const;
    void SetLocalizedLanguageOnAutoDetect(const LocalizedLanguage& lang);
    /// Makes a copy of `lang` current, loads its file and stores its code.
    void Apply(const LocalizedLanguage& lang);
    void InitLocalizedContent();
    /// Displayed numbers follow the current language.
    void UseNumberGrouping(const std::string& separator);

    static inline const LocalizationManager* numberGroupingOwner_ = nullptr;
};

}  // namespace Tilvane::Localization
