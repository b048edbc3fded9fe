#pragma once
#include <string>

namespace Engine {

class PreferencesStore;

/// The game's access to the preferences: static calls over the store the application has set.
/// With no store set, reads give their defaults and writes return false.
class PlayerPrefs {
public:
    /// The store is owned by the caller and must outlive its use here; null detaches it.
    static void SetStore(PreferencesStore* store);
    static PreferencesStore* Store();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool SetInt(const std::string& key, int value);
    static bool SetString(const std::string& key, const std::string& value);
    static bool DeleteKey(const std::string& key);
    static bool DeleteAll();
};

}  // namespace Engine
