/*
 * Sets up what the localization tests share: a temporary folder for the preferences store and the
 * assets, a chosen device locale, and a scene advanced frame by frame. A test writes its settings
 * with UseLanguages before it starts a manager, so that the files are there when the manager
 * initialises. The preferences store, asset root, log and number separator are static state, which
 * the constructor and destructor set or reset around each test.
 */
#include "tests/localization/LocalizationFixture.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/game/NumberFormat.h"
#include "src/localization/LocalizationLog.h"

namespace Tilvane::Testing {

LocalizationFixture::LocalizationFixture() {
    std::string error;
    store = Engine::PreferencesStore::Open(folder / "prefs.sqlite3", error);
    Engine::PlayerPrefs::SetStore(store.get());
    Localization::LocalizationLog::Clear();
    // By POSIX precedence LC_ALL outranks LC_MESSAGES and LANG, so SetDeviceLocale, which sets
    // LC_ALL, decides over these two.
    environment.Set("LC_MESSAGES", nullptr);
    environment.Set("LANG", nullptr);
    SetDeviceLocale("en_US.UTF-8");
}

LocalizationFixture::~LocalizationFixture() {
    // This body runs before the members are destroyed, so PlayerPrefs lets go of the store while
    // it still exists. The members then go in reverse order: scene, store, folder, environment.
    Engine::PlayerPrefs::SetStore(nullptr);
    Engine::AssetLoader::SetRoot({});
    Localization::LocalizationLog::Clear();
    NumberFormat::SetGroupSeparator(NumberFormat::kDefaultGroupSeparator);
}

void LocalizationFixture::UseLanguages(const std::vector<TestLanguage>& languages, int defaultLangauge,
                                       bool detect, bool useLocalization) {
    nlohmann::ordered_json settings = {{"useLocalization", useLocalization},
                                       {"localizedLanguages", nlohmann::ordered_json::array()},
                                       {"defaultLangauge", defaultLangauge},
                                       {"localizeToSystemDetectedLanguage", detect}};
    for (const TestLanguage& language : languages) {
        // The settings name the file without its extension, for example "lang/FR", and ".xml" is
        // added when it is written. A language without a code uses its name instead.
        const std::string file = "lang/" + (language.code.empty() ? language.name : language.code);
        settings["localizedLanguages"].push_back({{"languageName", language.name},
                                                  {"isLanguageEnabled", language.enabled},
                                                  {"langaugeDisplayName", language.name + " (shown)"},
                                                  {"languageCode", language.code},
                                                  {"localizedTextFile", language.file ? file : ""},
                                                  {"numberGroupSeparator", language.separator}});
        // Such a language stays in the settings with an empty file name. One with file set but no
        // texts still gets a document, just without entries.
        if (!language.file) continue;
        std::string xml = "<strings>\n";
        // Tags and texts go in unescaped, so a test must supply them as valid XML attribute
        // content.
        for (const auto& [tag, text] : language.texts)
            xml += "  <string name=\"" + tag + "\" text=\"" + text + "\"/>\n";
        WriteAsset(file + ".xml", xml + "</strings>\n");
    }
    WriteAsset("LocalizationSettings.json", settings.dump(2));
}

void LocalizationFixture::WriteAsset(const std::string& file, const std::string& bytes) {
    EngineTests::WriteFile(folder / "assets" / file, bytes);
    // The root is set on each write, so a write after UseShippedAssets switches back to the test's
    // own folder.
    Engine::AssetLoader::SetRoot(folder / "assets");
}

void LocalizationFixture::UseShippedAssets() { Engine::AssetLoader::SetRoot(TILVANE_SOURCE_ASSETS); }

void LocalizationFixture::SetDeviceLocale(const char* locale) { environment.Set("LC_ALL", locale); }

Localization::LocalizationManager* LocalizationFixture::CreateManager() {
    return scene.CreateObject("LocalizationManager")->AddComponent<Localization::LocalizationManager>();
}

Localization::LocalizationManager* LocalizationFixture::StartManager() {
    Localization::LocalizationManager* manager = CreateManager();
    Run(Localization::LocalizationManager::kInitialiseDelay);
    return manager;
}

void LocalizationFixture::Run(double seconds) {
    // The clock adds up steps of 1/60 s, and rounding can leave it a hair under the end. The small
    // tolerance prevents an extra frame then. Run(0.08) takes 5 frames, about 0.083 s.
    const double end = scene.Clock().Time() + seconds - 1e-9;
    while (scene.Clock().Time() < end) Frame();
}

// Tests pick these by position: 0 is English, 1 French, 2 Russian. The last two group digits with
// a narrow no-break space and a no-break space.
std::vector<TestLanguage> LocalizationFixture::ThreeLanguages() {
    return {{"English", "EN", {{"txtHello", "Hello"}, {"txtDay_FR", "Day {0}"}}},
            {"French", "FR", {{"txtHello", "Bonjour"}, {"txtDay_FR", "Jour {0}"}}, true, true, "\u202f"},
            {"Russian", "RU", {{"txtHello", "Привет"}, {"txtDay_FR", "День {0}"}}, true, true, "\u00a0"}};
}

}  // namespace Tilvane::Testing
