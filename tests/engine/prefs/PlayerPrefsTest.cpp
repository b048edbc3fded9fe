/*
 * Checks that the static PlayerPrefs calls go to whichever store is currently set, and that with
 * none set reads give the caller's default and writes report failure.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::PlayerPrefs;

namespace {

TEST(PlayerPrefsTest, WithoutStoreReadsGiveDefaultsAndWritesFail) {
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::SetInt("a", 1));
    EXPECT_FALSE(PlayerPrefs::SetString("a", "x"));
    EXPECT_FALSE(PlayerPrefs::DeleteKey("a"));
    EXPECT_FALSE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("a", "d"), "d");
}

TEST(PlayerPrefsTest, ForwardsToTheCurrentStore) {
    EngineTests::TempFolder folder;
    std::string error;
    auto store = Engine::PreferencesStore::Open(folder / "prefs.sqlite3", error);
    ASSERT_TRUE(store) << error;
    PlayerPrefs::SetStore(store.get());

    EXPECT_TRUE(PlayerPrefs::SetInt("bestScore_Classic", 120));
    EXPECT_TRUE(PlayerPrefs::SetString("name", "x"));
    // Read from the store itself, so the value must really have arrived there and not just be
    // remembered by PlayerPrefs.
    EXPECT_EQ(store->GetInt("bestScore_Classic"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    EXPECT_TRUE(PlayerPrefs::DeleteKey("name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(store->HasKey("bestScore_Classic"));

    // The test owns the store and PlayerPrefs was given a bare pointer, so it must be cleared
    // before the store is destroyed at the end of this scope.
    PlayerPrefs::SetStore(nullptr);
}

}  // namespace
