// The shipped languages as a player gets them: every text the program and the windows ask for exists in
// every language, is translated, keeps its placeholders and can be drawn with the bundled fonts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>

#include "engine/platform/SystemLanguage.h"
#include "engine/render/FontSet.h"
#include "src/localization/LanguageFile.h"
#include "src/localization/LocalizationSettingsLoader.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/localization/Utf8Decode.h"

namespace Tilvane::Localization {
namespace {

namespace fs = std::filesystem;
using Table = std::unordered_map<std::string, std::string>;

// Points into the source tree, not at a build copy: TagsInTheCode expects the src folder beside
// it.
const fs::path kAssets = TILVANE_SOURCE_ASSETS;

/// The tags the program asks for by name, whether or not the code written so far already does.
const std::set<std::string> kProgramTags = {"txtBombTip",
                                            "txtDay_FR",
                                            "txtGameOver_bombexplode",
                                            "txtGameOver_gridfull",
                                            "txtGameOver_timeover",
                                            "txtGems_FR",
                                            "txtNo",
                                            "txtOk",
                                            "txtYes",
                                            "txtQuitConfirm",
                                            "txtQuitTitle",
                                            "txtTimeTip1",
                                            "txtTimeTip2",
                                            "txtTutorial1",
                                            "txtTutorial2",
                                            "txtTutorial3"};

/// A translation may equal the English text this often (words both languages write alike, as "OK").
constexpr int kSameAsEnglishAllowed = 4;

// When the settings are refused, `settings` is null and `files` stays empty, so a test has to
// check one of them before relying on the rest.
struct Shipped {
    std::shared_ptr<const LocalizationSettings> settings;
    std::map<std::string, Table> files;  // by language code
};

// Reads the assets once, on the first call, and hands the same tables to every test. The
// expectations inside therefore count against whichever test calls it first; the others see only
// the stored result.
const Shipped& Load() {
    static const Shipped shipped = [] {
        Shipped s;
        std::ifstream in(kAssets / "LocalizationSettings.json");
        // The last argument turns exceptions off: text that is not JSON gives a discarded value,
        // which is left to Parse to judge.
        auto result = LocalizationSettingsLoader::Parse(nlohmann::ordered_json::parse(in, nullptr, false));
        EXPECT_TRUE(result.settings) << result.error;
        s.settings = result.settings;
        if (!s.settings) return s;
        for (const LocalizedLanguage& language : s.settings->localizedLanguages) {
            // The settings name the file without its extension: "languages/RU" is read from
            // languages/RU.xml under the assets.
            auto file =
                LanguageFile::Parse(EngineTests::ReadFile(kAssets / (language.localizedTextFile + ".xml")));
            // Faults are reported, but the tags that could be read are kept, so the other checks
            // still run on them.
            EXPECT_EQ(file.faultCount, 0u) << file.Summary(language.localizedTextFile);
            s.files[language.languageCode] = std::move(file.tags);
        }
        return s;
    }();
    return shipped;
}

// Quoted "txt..." literals of the game's sources that are not also names in the code (field names such as
// txtTag are spelled in quotes when components are registered by name).
std::set<std::string> TagsInTheCode() {
    // Matches a literal that is a tag and nothing else, so "txtOk" yields txtOk.
    const std::regex quoted("\"(txt[A-Za-z0-9_]+)\"");
    // Needs a character other than a quote, letter, digit or underscore before the name, or the
    // start. `->txtTag` counts, and so does the end of a path such as "Day1/txtDay", because a
    // slash stands before it.
    const std::regex bare("(^|[^\"A-Za-z0-9_])(txt[A-Za-z0-9_]+)\\b");
    std::set<std::string> literals, identifiers;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets.parent_path() / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string code = EngineTests::ReadFile(entry.path());
        for (std::sregex_iterator it(code.begin(), code.end(), quoted), end; it != end; ++it)
            literals.insert((*it)[1]);
        // Group 1 is the character before the name, so the name itself is group 2.
        for (std::sregex_iterator it(code.begin(), code.end(), bare), end; it != end; ++it)
            identifiers.insert((*it)[2]);
    }
    // Subtracted only after all sources are read, since a name quoted in one file may be a field
    // declared in another.
    std::set<std::string> tags;
    for (const std::string& literal : literals)
        if (!identifiers.count(literal)) tags.insert(literal);
    return tags;
}

struct WindowTag {
    // The file name without its folder, shown in failure messages.
    std::string file;
    /// The text the window is authored with on the same object, when it sets one.
    std::optional<std::string> authored;
};

// Walks a window document recursively and treats each object with a "components" list as one scene
// object, whose Text component supplies the authored text for the label component beside it. A
// discarded document is neither object nor array, so it adds nothing.
void CollectWindowTags(const nlohmann::json& node, const std::string& file,
                       std::map<std::string, WindowTag>& out) {
    if (node.is_object() && node.contains("components") && node["components"].is_array()) {
        std::optional<std::string> authored;
        // A pass of its own, because the Text component may stand after the LocalizedText that
        // needs its text.
        for (const auto& component : node["components"])
            if (component.value("type", "") == "Text" && component.contains("text") &&
                component["text"].is_string())
                authored = component["text"].get<std::string>();
        for (const auto& component : node["components"]) {
            const std::string type = component.value("type", "");
            if (type != "LocalizedText" && type != "LocalizedTextFormatted") continue;
            const auto tag = component.find("txtTag");
            EXPECT_TRUE(tag != component.end() && tag->is_string() && !tag->get<std::string>().empty())
                << file << ": " << component.dump();
            // The expectation above has reported the label; without a string there is no tag to
            // collect.
            if (tag == component.end() || !tag->is_string()) continue;
            // emplace keeps the first entry for a tag, so a later label with the same tag changes
            // neither the file nor the authored text. A formatted label gets no authored text,
            // since what it shows is put together from values at run time.
            out.emplace(tag->get<std::string>(),
                        WindowTag{file, type == "LocalizedText" ? authored : std::nullopt});
        }
    }
    // Iterating an object gives its values, so children are found under whatever key holds them.
    if (node.is_structured())
        for (const auto& child : node) CollectWindowTags(child, file, out);
}

/// Every label tag of every window file, with the file that uses it.
std::map<std::string, WindowTag> TagsInTheWindows() {
    std::map<std::string, WindowTag> tags;
    const fs::path folder = kAssets / "windows";
    // Without a windows folder there are simply no window tags, and the tests go on with the
    // others.
    if (!fs::is_directory(folder)) return tags;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        auto document = nlohmann::json::parse(EngineTests::ReadFile(entry.path()), nullptr, false);
        EXPECT_FALSE(document.is_discarded()) << entry.path();
        CollectWindowTags(document, entry.path().filename().string(), tags);
    }
    return tags;
}

// Takes three characters from each opening brace, enough for a one-digit placeholder: "{1} of {0}"
// gives {0} and {1}. The multiset forgets their order, which a translation may change, but keeps
// repeats, so dropping one of two {0} is noticed.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, 3));
    return found;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, while "{0}/{1}"
// has none. The char must be unsigned: a negative value would fail the comparison and is not
// allowed for std::isalpha.
bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

TEST(ShippedLanguagesTest, EnglishAndAtLeastFiveOthersOneOfThemCyrillicEachFoundFromItsLocale) {
    const Shipped& shipped = Load();
    ASSERT_TRUE(shipped.settings);
    EXPECT_TRUE(shipped.settings->useLocalization);
    std::set<std::string> codes;
    bool cyrillic = false;
    for (const LocalizedLanguage& language : shipped.settings->localizedLanguages) {
        EXPECT_TRUE(language.isLanguageEnabled) << language.languageCode;
        // insert reports false for a code already seen. A repeat would also make one table
        // overwrite the other in Load, which keys them by code.
        EXPECT_TRUE(codes.insert(language.languageCode).second) << "repeated code " << language.languageCode;
        EXPECT_FALSE(language.langaugeDisplayName.empty());
        // The device's locale "xx_YY" must lead to this language.
        std::string locale = language.languageCode;
        // "RU" becomes "ru" and is looked up as "ru_XX.UTF-8". The region is made up, so the
        // language has to be recognised by its first part alone.
        for (char& c : locale) c = static_cast<char>(std::tolower(c));
        EXPECT_NE(language.languageName.find(Engine::LanguageFromLocale(locale + "_XX.UTF-8")),
                  std::string::npos)
            << language.languageName;
        // In UTF-8 the characters U+0400 to U+047F, which hold the Russian alphabet, start with
        // byte D0 or D1, and neither value can occur as a later byte of a character.
        for (const auto& [tag, text] : shipped.files.at(language.languageCode))
            cyrillic |= text.find("\xd0") != std::string::npos || text.find("\xd1") != std::string::npos;
    }
    EXPECT_TRUE(codes.count("EN"));
    EXPECT_GE(codes.size(), 6u);
    EXPECT_TRUE(cyrillic);
}

TEST(ShippedLanguagesTest, EveryTagOfTheProgramAndOfTheWindowsExistsInEveryLanguage) {
    const Shipped& shipped = Load();
    ASSERT_FALSE(shipped.files.empty());
    // emplace keeps the first asker, so a tag wanted by several is reported under the earliest
    // source below.
    std::map<std::string, std::string> needed;  // tag -> who asks for it
    for (const std::string& tag : kProgramTags) needed.emplace(tag, "the program");
    for (const std::string& tag : TagsInTheCode()) needed.emplace(tag, "the code");
    for (const auto& [tag, window] : TagsInTheWindows()) needed.emplace(tag, window.file);
    // Includes tags nobody else asks for, so each translation must cover the whole English file. A
    // tag found only in a translation is not looked at here.
    for (const auto& [tag, text] : shipped.files.at("EN")) needed.emplace(tag, "the English file");
    for (const auto& [code, table] : shipped.files)
        for (const auto& [tag, who] : needed)
            EXPECT_TRUE(table.count(tag)) << code << " lacks " << tag << ", used by " << who;
}

// A label keeps its authored text while the language is English; the English file must say the same, or
// picking English would change it.
TEST(ShippedLanguagesTest, TheEnglishTextOfAWindowsLabelIsTheTextItIsAuthoredWith) {
    const Table& english = Load().files.at("EN");
    for (const auto& [tag, window] : TagsInTheWindows()) {
        auto text = english.find(tag);
        // A tag missing from the English file is reported by the test above, and a label without
        // authored text has nothing to compare.
        if (window.authored && text != english.end()) {
            EXPECT_EQ(text->second, *window.authored) << tag << " in " << window.file;
        }
    }
}

TEST(ShippedLanguagesTest, EveryLanguageIsTranslatedAndKeepsThePlaceholders) {
    const Shipped& shipped = Load();
    const Table& english = shipped.files.at("EN");
    for (const auto& [code, table] : shipped.files) {
        if (code == "EN") continue;
        std::vector<std::string> same;
        for (const auto& [tag, text] : table) {
            auto original = english.find(tag);
            if (original == english.end()) continue;
            // Compared as multisets, so "{1} {0}" matches "{0} {1}", but a lost or doubled
            // placeholder does not.
            EXPECT_EQ(Placeholders(text), Placeholders(original->second))
                << code << " " << tag << ": " << text;
            EXPECT_FALSE(text.empty()) << code << " " << tag;
            // A text without letters, such as "{0}/{1}", reads the same in any language and does
            // not use up the allowance.
            if (text == original->second && HasLetters(text)) same.push_back(tag);
        }
        // Four equal texts pass and a fifth fails the language; the message lists their tags.
        EXPECT_LE(same.size(), static_cast<size_t>(kSameAsEnglishAllowed))
            << code << " has the English text for " << ::testing::PrintToString(same);
    }
}

TEST(ShippedLanguagesTest, TheBundledFontsDrawEveryCharacterOfEveryLanguage) {
    // The font library must be running before fonts load. It may have been started earlier in the
    // process, so it is initialised only when needed; TTF_Init returns 0 on success.
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true) << TTF_GetError();
    Engine::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
    // A set, so a text shared by several languages is checked once. The display names are added
    // separately because they come from the settings and not from the language files.
    std::set<std::string> shown;
    for (const LocalizedLanguage& language : Load().settings->localizedLanguages)
        shown.insert(language.langaugeDisplayName);
    for (const auto& [code, table] : Load().files)
        for (const auto& [tag, text] : table) shown.insert(text);
    // Regular and bold are asked for separately, as one may lack a glyph the other has.
    for (bool bold : {false, true}) {
        TTF_Font* font = fonts.Get(32, bold);
        ASSERT_NE(font, nullptr);
        for (const std::string& text : shown) {
            const auto decoded = Testing::DecodeUtf8(text);
            ASSERT_TRUE(decoded) << text;
            for (char32_t cp : *decoded) {
                // A line break is never drawn, so no glyph is required for it.
                if (cp == '\n') continue;
                // The 32-bit call takes any code point, while the older 16-bit one stops at
                // U+FFFF.
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                    << "U+" << std::hex << static_cast<uint32_t>(cp) << " in " << text;
            }
        }
    }
}

}  // namespace
}  // namespace Tilvane::Localization
