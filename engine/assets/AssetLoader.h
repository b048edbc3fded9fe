#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace Engine {

/// Loads assets by name from the assets folder: "GamePlaySettings" is <root>/GamePlaySettings.json,
/// "UIThemes/DefaultTheme" is <root>/UIThemes/DefaultTheme.json. Names are checked so that none can
/// reach outside the root (no absolute paths, no "." or ".." parts, only letters, digits, '_', '-',
/// '.', ' ' and '/' between parts). Nothing throws: every failure is an AssetError.
class AssetLoader {
public:
    /// Uses `root` from now on; an empty path goes back to finding the root on first use.
    static void SetRoot(const std::filesystem::path& root);
    /// The root in use, empty when none is set or found yet.
    static const std::filesystem::path& Root();

    /// The first existing assets folder of: $TILVANE_ASSETS (which, when set, must be a folder),
    /// <executable folder>/assets, <executable folder>/../share/tilvane/assets, and the source tree's
    /// assets folder. nullopt with `error` listing the places looked at when there is none.
    static std::optional<std::filesystem::path> FindRoot(std::string& error);

    static bool IsValidName(std::string_view name);
    /// `extension` is empty or a dot and up to 10 letters or digits (".json").
    static bool IsValidExtension(std::string_view extension);

    static bool Exists(const std::string& name, const std::string& extension = ".json");
    static AssetResult<std::string> LoadText(const std::string& name, const std::string& extension);
    /// <root>/<name>.json parsed with its object field order kept.
    static AssetResult<nlohmann::ordered_json> LoadJson(const std::string& name);
    /// <root>/<name>.xml parsed.
    static AssetResult<std::unique_ptr<pugi::xml_document>> LoadXml(const std::string& name);

    /// Files larger than this are refused rather than read.
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

private:
    static std::optional<std::filesystem::path> PathOf(const std::string& name, const std::string& extension,
                                                       AssetError& error);
};

}  // namespace Engine
