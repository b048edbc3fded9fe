/*
 * Reads the theme files and the settings that list them into checked, shared objects. LoadTheme
 * combines a theme's file with the shared art description, generates the sprites and caches the
 * finished theme; LoadSettings reads its own file on every call but gets the listed themes through
 * that cache. The reading helpers report a fault by throwing ThemeFault, which both loaders catch
 * and turn into an error text made of the file's path, the place in the file and the fault.
 */
#include "src/themes/ThemeAssets.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/assets/AssetLoader.h"
#include "engine/render/art/ArtColor.h"
#include "engine/render/art/SpriteArt.h"

namespace Tilvane {
namespace {

using Json = nlohmann::ordered_json;

/// A fault in a theme asset; caught at the top and turned into the result's message.
struct ThemeFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked as not returning, so a check can end in this call and the code after it may rely on the
// check having passed.
[[noreturn]] void Fail(const std::string& message) { throw ThemeFault(message); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The full path serves both as the cache key and as the start of fault messages, so the same asset
// name under another root is another entry.
std::string FileOf(const std::string& asset) {
    return (Engine::AssetLoader::Root() / (asset + ".json")).string();
}

/// Refuses fields outside `known`, which is how misspelt names get caught.
void OnlyFields(const Json& object, std::initializer_list<const char*> known, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        // A colour entry with a misspelt name is reported as, for example, colorTags 2: unknown
        // field "tagColour".
        if (!found) Fail(where + "unknown field " + Quoted(it.key()));
    }
}

// A field set to null counts as missing. The pointer leads into `object` and is valid only as long
// as that JSON value lives unchanged.
const Json* Field(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The fallback stands in for a missing field only; a value of the wrong type is a fault, not a
// reason to use the default.
bool Bool(const Json& object, const char* key, bool fallback, const std::string& where) {
    const Json* v = Field(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(where + Quoted(key) + " must be true or false");
    return v->get<bool>();
}

int Int(const Json& object, const char* key, int fallback, int least, const std::string& where) {
    const Json* v = Field(object, key);
    if (!v) return fallback;
    // A number written as 3.0 is refused too, since the JSON library stores it as floating point.
    // The upper limit keeps the cast to int within range.
    if (!v->is_number_integer() || v->get<long long>() < least || v->get<long long>() > 1000000000)
        Fail(where + Quoted(key) + " must be a whole number from " + std::to_string(least));
    return static_cast<int>(v->get<long long>());
}

std::string Text(const Json& object, const char* key, const std::string& where) {
    const Json* v = Field(object, key);
    // Missing and empty texts look the same to callers, which test for empty() where a text is
    // required.
    if (!v) return {};
    if (!v->is_string()) Fail(where + Quoted(key) + " must be a text");
    return v->get<std::string>();
}

std::vector<ColorThemeTag> ReadColorTags(const Json& theme) {
    std::vector<ColorThemeTag> tags;
    const Json* list = Field(theme, "colorTags");
    // The list is optional: without it the theme simply has no colour tags.
    if (!list) return tags;
    if (!list->is_array()) Fail("\"colorTags\" must be a list");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "colorTags " + std::to_string(i) + ": ";
        if (!entry.is_object()) Fail(where + "must be an object");
        OnlyFields(entry, {"tagName", "tagColor"}, where);
        ColorThemeTag tag{Text(entry, "tagName", where), {}};
        if (tag.tagName.empty()) Fail(where + "\"tagName\" must be a non-empty text");
        const Json* color = Field(entry, "tagColor");
        // A missing colour and an unreadable one end in the same message, so no tag is stored
        // without a colour of its own.
        if (!color || !ThemeAssets::ReadColor(*color, tag.tagColor))
            Fail(where + "\"tagColor\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1");
        tags.push_back(std::move(tag));
    }
    return tags;
}

/// The shared sprite set with the theme's palette as its variables and the theme's templates in place of
/// the shared ones of the same name.
Json ThemeArtDescription(const Json& theme, const Json& sharedArt) {
    // Works on a copy, so the shared description stays as it was read.
    Json description = sharedArt;
    const Json* art = Field(theme, "art");
    if (!art) return description;
    if (!art->is_object()) Fail("\"art\" must be an object");
    OnlyFields(*art, {"vars", "templates"}, "\"art\": ");
    // The theme's variables replace the shared set as a whole, while templates are merged by name:
    // with shared A and B and a theme giving B and C, A stays shared and B and C come from the
    // theme.
    if (const Json* vars = Field(*art, "vars")) description["vars"] = *vars;
    if (const Json* templates = Field(*art, "templates")) {
        if (!templates->is_object()) Fail("\"art\": \"templates\" must be an object");
        for (auto it = templates->begin(); it != templates->end(); ++it)
            description["templates"][it.key()] = *it;
    }
    return description;
}

std::shared_ptr<const UITheme> ReadTheme(const std::string& assetName, const Json& theme,
                                         const Json& sharedArt) {
    if (!theme.is_object()) Fail("must be a JSON object");
    OnlyFields(theme, {"art", "colorTags"}, "");
    auto result = std::make_shared<UITheme>();
    result->assetName = assetName;
    result->colorTags = ReadColorTags(theme);
    // The conversion to plain nlohmann::json sorts the keys by name, so the file's order of fields
    // does not reach the generator.
    Engine::SpriteArtResult art =
        Engine::SpriteArt::Generate(nlohmann::json(ThemeArtDescription(theme, sharedArt)));
    if (!art.Ok()) Fail(art.error);
    for (std::shared_ptr<Engine::Sprite>& sprite : art.sprites) {
        // The short name is copied before the sprite is renamed. Lookups by tag keep using it,
        // while the sprite itself gets a name that tells themes apart, such as "Dark:Background"
        // for an asset named "Dark".
        const std::string tag = sprite->name;
        sprite->name = assetName + ":" + tag;
        // The tag takes the plain pointer before the owner is moved away in the next line. Moving
        // the owner leaves the sprite where it is, so the pointer stays good.
        result->spriteTags.push_back({tag, sprite.get()});
        result->sprites.push_back(std::move(sprite));
    }
    return result;
}

ThemeConfig ReadConfig(const Json& entry, const std::string& where, std::string& themeError) {
    if (!entry.is_object()) Fail(where + "must be an object");
    OnlyFields(entry, {"isEnabled", "themeName", "demoSprite", "uiTheme", "defaultStatus", "unlockCost"},
               where);
    ThemeConfig config;
    // A disabled entry goes through the same checks as an enabled one, so a fault in it also makes
    // the settings fail.
    config.isEnabled = Bool(entry, "isEnabled", true, where);
    config.themeName = Text(entry, "themeName", where);
    if (config.themeName.empty()) Fail(where + "\"themeName\" must be a non-empty text");
    // Negative values are accepted for the status, but the cost below starts at 0.
    config.defaultStatus = Int(entry, "defaultStatus", 0, -1000000000, where);
    config.unlockCost = Int(entry, "unlockCost", 0, 0, where);
    const std::string asset = Text(entry, "uiTheme", where);
    const std::string demo = Text(entry, "demoSprite", where);
    // An entry may do without a theme, but then it cannot name a demo sprite, which is looked up
    // in that theme.
    if (asset.empty()) {
        if (!demo.empty()) Fail(where + "\"demoSprite\" needs a \"uiTheme\"");
        return config;
    }
    ThemeAssets::ThemeResult theme = ThemeAssets::LoadTheme(asset);
    if (!theme.Ok()) {
        // Handed out through the parameter instead of thrown, because LoadSettings would put the
        // path of the settings file in front of a thrown fault.
        themeError = theme.error;
        return config;
    }
    config.uiTheme = theme.theme;
    if (!demo.empty()) {
        config.demoSprite = config.uiTheme->FindSprite(demo);
        if (!config.demoSprite) Fail(where + "\"demoSprite\": the theme has no sprite " + Quoted(demo));
    }
    return config;
}

// The map is created on first use and shares ownership of its themes, so a cached theme stays
// alive even when nobody else holds it.
std::map<std::string, std::shared_ptr<const UITheme>>& Cache() {
    static std::map<std::string, std::shared_ptr<const UITheme>> themes;
    return themes;
}

}  // namespace

// Takes a hex text or a list of three or four numbers from 0 to 1. `color` is written only on
// success, so a caller's value survives a refused input.
bool ThemeAssets::ReadColor(const Json& value, Engine::Color& color) {
    if (value.is_string()) {
        const auto parsed = Engine::ArtColor::FromHex(value.get<std::string>());
        if (parsed) color = *parsed;
        return parsed.has_value();
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1 and is overwritten only by a fourth number: [0.2, 0.4, 0.6] becomes an
    // opaque colour.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        const double v = value[i].get<double>();
        // Written as a negated range test so that a NaN would be refused as well.
        if (!(v >= 0 && v <= 1)) return false;
        c[i] = static_cast<float>(v);
    }
    color = {c[0], c[1], c[2], c[3]};
    return true;
}

ThemeAssets::ThemeResult ThemeAssets::LoadTheme(const std::string& assetName) {
    // Until the assets folder is known, reading the file finds it.
    if (!Engine::AssetLoader::Root().empty() && Engine::AssetLoader::IsValidName(assetName)) {
        if (auto it = Cache().find(FileOf(assetName)); it != Cache().end()) return {it->second, ""};
    }
    auto file = Engine::AssetLoader::LoadJson(assetName);
    if (!file) return {nullptr, file.Error().Message()};
    const std::string key = FileOf(assetName);
    // Looked up again because the first lookup is skipped while the root is unknown, and the cache
    // may already hold the theme under the root just found.
    if (auto it = Cache().find(key); it != Cache().end()) return {it->second, ""};
    auto art = Engine::AssetLoader::LoadJson(kArtAsset);
    if (!art) return {nullptr, art.Error().Message()};
    try {
        std::shared_ptr<const UITheme> theme = ReadTheme(assetName, file.Value(), art.Value());
        // Only a completely read theme gets here, so a failed one is not remembered and the next
        // call tries its files again.
        Cache()[key] = theme;
        return {theme, ""};
    } catch (const ThemeFault& e) {
        return {nullptr, key + ": " + e.what()};
    }
}

ThemeAssets::SettingsResult ThemeAssets::LoadSettings() {
    auto file = Engine::AssetLoader::LoadJson(kSettingsAsset);
    if (!file) return {nullptr, file.Error().Message()};
    const Json& json = file.Value();
    try {
        if (!json.is_object()) Fail("must be a JSON object");
        OnlyFields(json, {"useUIThemes", "defaultTheme", "allThemeConfigs"}, "");
        auto settings = std::make_shared<UIThemeSettings>();
        settings->useUIThemes = Bool(json, "useUIThemes", true, "");
        settings->defaultTheme = Int(json, "defaultTheme", 0, 0, "");
        const Json* list = Field(json, "allThemeConfigs");
        if (list && !list->is_array()) Fail("\"allThemeConfigs\" must be a list");
        std::set<std::string> names;
        // A missing list means no themes and is not a fault. The first faulty entry ends the
        // loading, so a partly filled result is never returned.
        for (size_t i = 0; list && i < list->size(); ++i) {
            std::string themeError;
            ThemeConfig config =
                ReadConfig((*list)[i], "allThemeConfigs " + std::to_string(i) + ": ", themeError);
            // A fault in a theme's own file is that file's, and named so.
            if (!themeError.empty()) return {nullptr, themeError};
            // insert reports false for a name already in the set. Names must differ because
            // SelectTheme marks the active card by comparing them.
            if (!names.insert(config.themeName).second)
                Fail("allThemeConfigs " + std::to_string(i) + ": the theme name " + Quoted(config.themeName) +
                     " is used twice");
            settings->allThemeConfigs.push_back(std::move(config));
        }
        return {settings, ""};
    } catch (const ThemeFault& e) {
        return {nullptr, FileOf(kSettingsAsset) + ": " + e.what()};
    }
}

// Drops only the cache's share: themes still held elsewhere live on, and the next LoadTheme builds
// a new object from the files.
void ThemeAssets::Forget() { Cache().clear(); }

}  // namespace Tilvane
