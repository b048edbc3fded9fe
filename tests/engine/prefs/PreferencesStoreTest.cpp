/*
 * Checks a key-value store kept in an SQLite file: what was set reads back, within one opening and
 * after a reopening, and what cannot be read as the asked type gives the caller's default. The
 * fixture gives each test a folder of its own, so no file exists until the test opens the store or
 * writes one. The store's setters take an int or a string, so the test of foreign rows closes the
 * store, inserts them with plain SQLite and opens it again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::PreferencesStore;

namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    // The check here does not stop the test, since gtest's ASSERT macros need a function returning
    // void. Callers therefore assert the pointer again before using it.
    std::unique_ptr<PreferencesStore> OpenStore() {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    EngineTests::TempFolder folder;
    // Members are initialised in the order of their declaration, so `folder` has to stay above
    // `file`.
    std::filesystem::path file = folder / "prefs.sqlite3";
};

TEST_F(PreferencesStoreTest, ValuesSurviveReopening) {
    // The length is given because a string built from the pointer alone would end at the zero byte
    // and hold just "a".
    const std::string withZero("a\0b", 3);
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->SetInt("min", INT_MIN));
        EXPECT_TRUE(store->SetInt("max", INT_MAX));
        EXPECT_TRUE(store->SetString("empty", ""));
        EXPECT_TRUE(store->SetString("text", "Grüße \"quoted\" 'x'); DROP TABLE preferences;--"));
        EXPECT_TRUE(store->SetString(withZero, withZero));
        EXPECT_TRUE(store->SetInt("'; DELETE FROM preferences; --", 5));
    }
    // The first store was destroyed with its block, so what follows is read from the file.
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    // An empty string is a stored value: the key exists and the default is not used.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("text"), "Grüße \"quoted\" 'x'); DROP TABLE preferences;--");
    EXPECT_EQ(store->GetString(withZero), withZero);
    EXPECT_EQ(store->GetInt("'; DELETE FROM preferences; --"), 5);
    EXPECT_TRUE(store->LastError().empty());
}

TEST_F(PreferencesStoreTest, KeyHoldsOneTypeAndOtherTypeReadsAsDefault) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 7), 7);
    EXPECT_EQ(store->GetString("k", "none"), "none");

    // Digits in a string are the hard case: an SQLite column with numeric affinity would turn "12"
    // into the integer 12.
    ASSERT_TRUE(store->SetString("k", "12"));
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", -1), -1) << "a string is not read as a number";
    EXPECT_EQ(store->GetString("k"), "12");

    ASSERT_TRUE(store->SetInt("k", 12));
    EXPECT_EQ(store->GetInt("k", -1), 12);
    EXPECT_EQ(store->GetString("k", "none"), "none") << "the int replaced the string";

    ASSERT_TRUE(store->DeleteKey("k"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_TRUE(store->DeleteKey("k")) << "deleting an absent key is not a failure";
}

TEST_F(PreferencesStoreTest, AllListsEveryKeySortedAndDeleteAllEmptiesIt) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("b", 2);
    store->SetString("a", "one");
    store->SetInt("C", 3);
    const auto entries = store->All();
    ASSERT_EQ(entries.size(), 3u);
    // Keys sort by byte value: "C" (67) comes before "a" (97), where an order ignoring case would
    // give a, b, C.
    EXPECT_EQ(entries[0].key, "C");
    EXPECT_TRUE(entries[0].isInt);
    EXPECT_EQ(entries[0].intValue, 3);
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_FALSE(entries[1].isInt);
    EXPECT_EQ(entries[1].stringValue, "one");
    EXPECT_EQ(entries[2].key, "b");

    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("a"));
}

TEST_F(PreferencesStoreTest, EmptyExistingFileBecomesAStore) {
    EngineTests::WriteFile(file, "");
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->SetInt("x", 1));
    EXPECT_EQ(store->GetInt("x"), 1);
}

// Values put in the file by something else than the store (another type, an integer beyond 32 bits)
// must not reach the game as if they were valid.
TEST_F(PreferencesStoreTest, RowsNotWrittenByTheStoreCountAsAbsent) {
    // Opening creates the table the INSERT below needs; the reset closes the store before SQLite
    // opens the file directly.
    OpenStore().reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // 1099511627776 is 2 to the 40th; cut to 32 bits it would read as a plausible 0.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES ('real', 1.5), ('big', 1099511627776), "
                           "('blob', x'0102'), ('fine', 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = OpenStore();
    ASSERT_TRUE(store);
    for (const char* key : {"real", "big", "blob"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -9), -9) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    ASSERT_EQ(store->All().size(), 1u);
    EXPECT_EQ(store->All()[0].key, "fine");
    // A key whose row was rejected must still accept a new value.
    EXPECT_TRUE(store->SetInt("big", 3));
    EXPECT_EQ(store->GetInt("big"), 3);
}

}  // namespace
