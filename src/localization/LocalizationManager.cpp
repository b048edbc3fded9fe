/*
 * Reads the language settings, picks a current language, fills the tag table from its file and
 * informs listeners through static events. Initialise runs delayed or through InitialiseNow and
 * reaches Apply by way of GetCurrentLanguage; a later player choice ends in the same Apply. There
 * the current language, its tags, the number separator and the stored code change together. The
 * separator is global, so numberGroupingOwner_ remembers which manager set it last.
 */
#include "src/localization/LocalizationManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/NumberFormat.h"
#include "src/localization/LanguageFile.h"
#include "src/localization/LocalizationLog.h"
#include "src/localization/LocalizationSettingsLoader.h"

namespace Tilvane::Localization {

void LocalizationManager::OnAwake() {
    // Invoke and CancelInvoke find the operation by this name, so the three strings must agree.
    RegisterOperation("Initialise", &LocalizationManager::Initialise);
    Invoke("Initialise", kInitialiseDelay);
}

void LocalizationManager::OnDestroy() {
    // If another manager has set the separator since, it stays; only the last one to set it
    // restores the default.
    if (numberGroupingOwner_ != this) return;
    NumberFormat::SetGroupSeparator(NumberFormat::kDefaultGroupSeparator);
    numberGroupingOwner_ = nullptr;
}

std::string LocalizationManager::GetTextWithTag(const std::string& key) const {
    auto it = localizedTags.find(key);
    return it == localizedTags.end() ? std::string() : it->second;
}

void LocalizationManager::Initialise() {
    if (!hasInitialised) {
        // Settings already assigned to the public field are used as they are, and the asset is not
        // read.
        if (!localizationSettings) {
            LocalizationSettingsLoader::Result loaded = LocalizationSettingsLoader::Load();
            if (!loaded.error.empty())
                LocalizationLog::Report(loaded.error + "; the game runs without languages");
            localizationSettings = loaded.settings;
        }
        if (localizationSettings && localizationSettings->useLocalization) {
            allLocalizedLanaguages.clear();
            for (const LocalizedLanguage& language : localizationSettings->localizedLanguages)
                if (language.isLanguageEnabled && !language.languageCode.empty() &&
                    !language.localizedTextFile.empty())
                    allLocalizedLanaguages.push_back(language);
            if (!allLocalizedLanaguages.empty()) {
                // Must precede the call below, which returns null and chooses nothing while this
                // flag is false.
                isLocalizationSupported = true;
                GetCurrentLanguage();
            }
        }
    }
    // Reached without settings, without offered languages, or when the default index is out of
    // range. In the last case isLocalizationSupported stays true although the bare language has no
    // texts.
    if (!currentLanaguage) {
        LocalizedLanguage bare;
        bare.languageCode = kAuthoredLanguageCode;
        currentLanaguage = bare;
        UseNumberGrouping(bare.numberGroupSeparator);
    }
    OnLocalizationInitializedEvent.Raise(*currentLanaguage, isLocalizationSupported);
    hasInitialised = true;
}

void LocalizationManager::InitialiseNow() {
    // Listeners of the initialised event ask for texts while it is raised: they get what is loaded so far.
    if (hasInitialised || initialisingNow_) return;
    initialisingNow_ = true;
    // Otherwise the delayed start would still run and raise the event a second time.
    CancelInvoke("Initialise");
    Initialise();
    initialisingNow_ = false;
}

const LocalizedLanguage* LocalizationManager::GetCurrentLanguage() {
    if (!isLocalizationSupported) return nullptr;
    // The first call can load a language file and store its code; later calls only return the
    // current language.
    if (!currentLanaguage)
        if (const LocalizedLanguage* chosen = ChooseLanguage()) SetLocalizedLanguageOnAutoDetect(*chosen);
    return currentLanaguage ? &*currentLanaguage : nullptr;
}

const LocalizedLanguage* LocalizationManager::ChooseLanguage() const {
    // A stored code that no offered language has (disabled since, or written by something else) counts as
    // no choice at all; it never names a file.
    const LocalizedLanguage* stored = nullptr;
    if (Engine::PlayerPrefs::HasKey(kCurrentLangKey))
        stored = OfferedWithCode(Engine::PlayerPrefs::GetString(kCurrentLangKey));
    if (stored) return stored;

    if (localizationSettings && localizationSettings->localizeToSystemDetectedLanguage) {
        const std::string device = Engine::Application::SystemLanguage();
        // An empty name would be found in every languageName and select the first language. The
        // match is by substring, so "Chinese" picks the first offered language whose name contains
        // it.
        if (!device.empty())
            for (const LocalizedLanguage& language : allLocalizedLanaguages)
                if (language.languageName.find(device) != std::string::npos) return &language;
    }
    // The index counts offered languages: with EN, a disabled DE and FR, index 1 means FR.
    const int index = localizationSettings ? localizationSettings->defaultLangauge : -1;
    if (index < 0 || static_cast<size_t>(index) >= allLocalizedLanaguages.size()) return nullptr;
    // Searching by code gives the same first record that the stored code will give at the next
    // start, even if two languages share a code.
    return OfferedWithCode(allLocalizedLanaguages[static_cast<size_t>(index)].languageCode);
}

const LocalizedLanguage* LocalizationManager::OfferedWithCode(const std::string& code) const {
    for (const LocalizedLanguage& language : allLocalizedLanaguages)
        if (language.languageCode == code) return &language;
    return nullptr;
}

void LocalizationManager::SetLocalizedLanguageOnAutoDetect(const LocalizedLanguage& lang) {
    // Stored choices pass here too: "EN" leaves the flag as it is, so LocalizedText keeps its
    // authored text, while "FR" sets it.
    if (lang.languageCode != kAuthoredLanguageCode) hasLanguageChanged = true;
    Apply(lang);
}

void LocalizationManager::SetLocalizedLanguage(const LocalizedLanguage* lang) {
    if (!lang) return;
    // The configured record, not the caller's copy, decides which file is read.
    const LocalizedLanguage* offered = OfferedWithCode(lang->languageCode);
    if (!offered) return;
    Apply(*offered);
    // Set even for "EN", because labels may be showing another language by now, and before the
    // event, because LocalizedText reads it while refreshing.
    hasLanguageChanged = true;
    OnLanguageChangedEvent.Raise(*currentLanaguage);
}

void LocalizationManager::Apply(const LocalizedLanguage& lang) {
    currentLanaguage = lang;  // a copy: `lang` may live in the list that a later change rebuilds
    // Reads the file name from currentLanaguage, so the assignment comes first. A failed load does
    // not stop the steps below: the code is stored all the same.
    InitLocalizedContent();
    UseNumberGrouping(currentLanaguage->numberGroupSeparator);
    Engine::PlayerPrefs::SetString(kCurrentLangKey, currentLanaguage->languageCode);
}

void LocalizationManager::InitLocalizedContent() {
    // Emptied before loading, so a failed load leaves "" for every tag instead of the previous
    // language's texts.
    localizedTags = {};
    const std::string& name = currentLanaguage->localizedTextFile;
    if (name.empty()) return;
    Engine::AssetResult<std::string> bytes = Engine::AssetLoader::LoadText(name, ".xml");
    if (!bytes) {
        LocalizationLog::Report(bytes.Error().Message() + "; its texts stay empty");
        return;
    }
    LanguageFile::Result file = LanguageFile::Parse(bytes.Value());
    // Faults are only reported; the tags the parser returned are still taken over.
    if (file.faultCount > 0)
        LocalizationLog::Report(file.Summary((Engine::AssetLoader::Root() / (name + ".xml")).string()));
    localizedTags = std::move(file.tags);
}

void LocalizationManager::UseNumberGrouping(const std::string& separator) {
    NumberFormat::SetGroupSeparator(separator);
    numberGroupingOwner_ = this;
}

}  // namespace Tilvane::Localization
