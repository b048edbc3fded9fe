#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <set>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::PreferencesStore;

namespace {

std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

class PreferencesFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetInt("kept", 1));
    }

    EngineTests::TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite3";
};

// Every kind of write is refused by a store without write access, and each refusal is reported
// through the return value, LastError() and the handler.
TEST_F(PreferencesFailureTest, WritesThatCannotBeMadeAreReported) {
    std::string error;
    auto store = PreferencesStore::Open(file, PreferencesStore::Options{.readOnly = true}, error);
    ASSERT_TRUE(store) << error;
    std::vector<std::string> reported;
    store->SetErrorHandler([&](const std::string& message) { reported.push_back(message); });

    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"SetInt", [&] { return store->SetInt("kept", 2); }},
        {"SetString", [&] { return store->SetString("new", "x"); }},
        {"DeleteKey", [&] { return store->DeleteKey("kept"); }},
        {"DeleteAll", [&] { return store->DeleteAll(); }},
    };
    for (const auto& [name, write] : writes) {
        reported.clear();
        EXPECT_FALSE(write()) << name;
        ASSERT_EQ(reported.size(), 1u) << name;
        EXPECT_EQ(reported[0], store->LastError()) << name;
        EXPECT_NE(reported[0].find(file.string()), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find("readonly"), std::string::npos) << reported[0];
    }
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("new"));
}

// Another connection holding the write lock (as a second service on the same file could) makes the
// write fail after the busy timeout; once the lock is gone, writing works again.
TEST_F(PreferencesFailureTest, WriteBlockedByAnotherConnectionIsReportedThenRecovers) {
    std::string error;
    auto store =
        PreferencesStore::Open(file, PreferencesStore::Options{.busyTimeoutMilliseconds = 20}, error);
    ASSERT_TRUE(store) << error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    int reports = 0;
    store->SetErrorHandler([&](const std::string&) { ++reports; });
    EXPECT_FALSE(store->SetInt("kept", 2));
    EXPECT_EQ(reports, 1);
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->SetInt("kept", 3));
    EXPECT_EQ(store->GetInt("kept"), 3);
}

struct RefusedFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

TEST(PreferencesRefusalTest, FileThatIsNotOurDatabaseIsRefusedAndLeftUntouched) {
    const std::vector<RefusedFile> cases = {
        {"text file", [](auto& f) { EngineTests::WriteFile(f, "best score: 120\nthis is not a database\n"); },
         "not an SQLite database"},
        {"short header", [](auto& f) { EngineTests::WriteFile(f, "SQLite for"); }, "not an SQLite database"},
        {"another program's tables", [](auto& f) { RunSql(f, "CREATE TABLE scores (name, points)"); },
         "another program"},
        {"another application id",
         [](auto& f) { RunSql(f, "PRAGMA application_id = 42; CREATE TABLE preferences (key, value)"); },
         "another program"},
        {"foreign preferences table",
         [](auto& f) {
             RunSql(f, "PRAGMA application_id = " + std::to_string(PreferencesStore::ApplicationId) +
                           "; CREATE TABLE preferences (name, data, owner)");
         },
         "unexpected layout"},
        {"newer schema",
         [](auto& f) {
             RunSql(f, "PRAGMA application_id = " + std::to_string(PreferencesStore::ApplicationId) +
                           "; PRAGMA user_version = 99; CREATE TABLE preferences (key, value)");
         },
         "newer version"},
        {"damaged database",
         [](auto& f) {
             RunSql(f,
                    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                    " INSERT INTO preferences SELECT 'key' || i, printf('%.100c', 'v') FROM n;");
             std::string bytes = EngineTests::ReadFile(f);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
             EngineTests::WriteFile(f, bytes);
         },
         "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTests::TempFolder folder;
        const auto file = folder / "prefs.sqlite3";
        c.make(file);
        const std::string before = EngineTests::ReadFile(file);
        const auto listingBefore = Listing(folder.Path());

        std::string error;
        EXPECT_EQ(PreferencesStore::Open(file, error), nullptr);
        EXPECT_NE(error.find(file.string() + " is not a valid preferences database: "), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(EngineTests::ReadFile(file), before);
        EXPECT_EQ(Listing(folder.Path()), listingBefore) << "no journal or other file was left beside it";
    }
}

TEST(PreferencesRefusalTest, FolderInPlaceOfTheFileIsRefused) {
    EngineTests::TempFolder folder;
    std::filesystem::create_directory(folder / "prefs.sqlite3");
    std::string error;
    EXPECT_EQ(PreferencesStore::Open(folder / "prefs.sqlite3", error), nullptr);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(PreferencesRefusalTest, MissingFolderIsAnOpenError) {
    EngineTests::TempFolder folder;
    std::string error;
    EXPECT_EQ(PreferencesStore::Open(folder / "absent" / "prefs.sqlite3", error), nullptr);
    EXPECT_NE(error.find("cannot open preferences file"), std::string::npos) << error;
}

}  // namespace
