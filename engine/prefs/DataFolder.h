#pragma once
#include <filesystem>
#include <optional>
#include <string>

/// Where the game keeps the user's data (the preferences file and anything stored beside it).
namespace Engine {

/// The preferences store's file name inside the data folder.
inline constexpr const char* PreferencesFileName = "prefs.sqlite3";

/// The data folder: `overrideDir` when given (a command line's choice), else $XDG_DATA_HOME/tilvane,
/// else $HOME/.local/share/tilvane. The folder is created with its parents when missing and is
/// checked to be a writable folder. On failure returns nullopt and `error` names the folder and the
/// reason. Nothing that exists is replaced.
std::optional<std::filesystem::path> ResolveDataFolder(const std::optional<std::string>& overrideDir,
                                                       std::string& error);

}  // namespace Engine
