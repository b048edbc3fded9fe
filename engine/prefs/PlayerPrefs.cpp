/*
 * Forwards static preference calls to the one store registered through SetStore, held as a plain
 * pointer that is never deleted here. Each call tests the pointer first, so the game can run
 * without a store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PreferencesStore.h"

namespace Engine {
namespace {
PreferencesStore* current = nullptr;
}

void PlayerPrefs::SetStore(PreferencesStore* store) { current = store; }
PreferencesStore* PlayerPrefs::Store() { return current; }

bool PlayerPrefs::HasKey(const std::string& key) { return current != nullptr && current->HasKey(key); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return current != nullptr ? current->GetInt(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return current != nullptr ? current->GetString(key, defaultValue) : defaultValue;
}

// False means either that no store is set or that the store's own write failed; Store() tells the
// two apart.
bool PlayerPrefs::SetInt(const std::string& key, int value) {
    return current != nullptr && current->SetInt(key, value);
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    return current != nullptr && current->SetString(key, value);
}

bool PlayerPrefs::DeleteKey(const std::string& key) { return current != nullptr && current->DeleteKey(key); }

bool PlayerPrefs::DeleteAll() { return current != nullptr && current->DeleteAll(); }

}  // namespace Engine
