/*
 * Checks what the preferences store does when a file cannot be written, is locked, outgrows the
 * disk or is not its own. The fixture's tests start from a closed store holding "kept" = 1 and
 * check that failed writes are reported and leave old values in place. The refusal tests build
 * unsuitable files, mostly with raw SQLite, and check that Open names the reason and changes
 * nothing on disk. Steps that limit or give up rights of the process run in a forked child, whose
 * exit code tells which step failed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/ChildProcess.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::PreferencesStore;

namespace {

// Gives bare names as a set, because directory_iterator promises no order and two listings must
// compare equal.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// Returns void because gtest's ASSERT macros need it; a failed one leaves only this helper, not
// the test that called it.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    // The message is allocated by SQLite and must go back through its own function; null, as after
    // success, is allowed.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Runs `sql` in a process that ends without closing the database, so that its commits stay in the
// write-ahead log beside the file, as after a kill.
void RunSqlAndVanish(const std::filesystem::path& file, const std::string& sql) {
    // The connection is opened after the fork because SQLite connections must not be carried
    // across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(3);
        const std::string all = "PRAGMA journal_mode = WAL;" + sql;
        // Ends the process without sqlite3_close, which on the last connection would copy the log
        // into the database and delete it.
        _exit(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Proves the setup worked: without a leftover log the refusal case would not test what it
    // claims to.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
}

// Our own store holding a value long enough to need overflow pages, then cut by `bytes` at its end.
void OurStoreCutShort(const std::filesystem::path& file, std::uintmax_t bytes) {
    {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetString("savedGame", std::string(20000, 'g')));
    }
    // The store went out of scope above, so it is closed before the cut. Taking 100 bytes leaves a
    // broken last page; taking 4096 leaves whole pages, but one fewer than the database should
    // have.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - bytes);
}

// Marks a database as ours, so that a refusal has to come from a later check than the one on the
// application id.
std::string OurMark() {
    return "PRAGMA application_id = " + std::to_string(PreferencesStore::ApplicationId) + ";";
}

class PreferencesFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        // The store closes when SetUp() returns, so each test opens the file afresh.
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
        // Cleared for each write, so the count below shows exactly one report per failure.
        reported.clear();
        EXPECT_FALSE(write()) << name;
        ASSERT_EQ(reported.size(), 1u) << name;
        EXPECT_EQ(reported[0], store->LastError()) << name;
        EXPECT_NE(reported[0].find(file.string()), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find("readonly"), std::string::npos) << reported[0];
    }
    // Reads still work after the refusals, and neither the changes nor the deletions took effect.
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("new"));
}

// Another connection holding the write lock (as a second service on the same file could) makes the
// write fail after the busy timeout; once the lock is gone, writing works again.
TEST_F(PreferencesFailureTest, WriteBlockedByAnotherConnectionIsReportedThenRecovers) {
    std::string error;
    // A short timeout keeps the test quick, since the blocked write waits this long before it
    // gives up.
    auto store =
        PreferencesStore::Open(file, PreferencesStore::Options{.busyTimeoutMilliseconds = 20}, error);
    ASSERT_TRUE(store) << error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would take none until its first statement.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    int reports = 0;
    store->SetErrorHandler([&](const std::string&) { ++reports; });
    EXPECT_FALSE(store->SetInt("kept", 2));
    EXPECT_EQ(reports, 1);
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();

    // Releases the lock. The same store object must then be able to write, without being opened
    // again.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->SetInt("kept", 3));
    EXPECT_EQ(store->GetInt("kept"), 3);
}

// The disk fills up in the middle of a write: the write fails and says so, the value before it stays (in
// memory and in the file), and the store takes the next write that fits.
TEST_F(PreferencesFailureTest, AWriteOnAFullDiskFailsAndLeavesThePreviousValue) {
    {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SetString("savedGame", "turn 12"));
    }
    const int code = EngineTests::RunInChild([&] {
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        if (!store) return 10;
        // Set only after opening, so that Open itself is not what fails. The limit is 16384 bytes
        // for each file, database and log or journal alike, so the 100000-byte value cannot fit
        // while a small integer still can.
        if (!EngineTests::LimitFileSize(4 * 4096)) return 11;
        int reports = 0;
        store->SetErrorHandler([&](const std::string&) { ++reports; });
        if (store->SetString("savedGame", std::string(100000, 's'))) return 12;
        if (reports != 1 || store->LastError().find("savedGame") == std::string::npos) return 13;
        // Asks the store that just failed; the parent later opens the file again to check what is
        // on disk.
        if (store->GetString("savedGame") != "turn 12") return 14;
        if (!store->SetInt("kept", 2)) return 15;
        return 0;
    });
    ASSERT_EQ(code, 0);
    std::string error;
    auto store = PreferencesStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("savedGame"), "turn 12");
    EXPECT_EQ(store->GetInt("kept"), 2);
}

// SQLite would open a file it may not write read-only without a word; the game would then lose every
// write of the session. It is refused at the start instead.
TEST_F(PreferencesFailureTest, AFileThatCannotBeWrittenIsRefusedAtTheStart) {
    // The child may run as another user, who must be able to enter the folder and create files in
    // it. That leaves the file's own mode as the only reason to refuse.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const std::string before = EngineTests::ReadFile(file);
    const int code = EngineTests::RunInChild([&] {
        // Root may write despite the mode bits, so the refusal would not show. The rights cannot
        // be regained afterwards, which is why this happens in a child.
        if (!EngineTests::WithoutRootRights()) return 10;
        std::string error;
        if (PreferencesStore::Open(file, error)) return 11;
        // Comparing with 0 demands that the message begins with this text, not merely contains it.
        if (error.find("cannot write preferences file " + file.string() + ": it is read-only") != 0)
            return 12;
        // A tool that only looks may still read it.
        auto viewer = PreferencesStore::Open(file, PreferencesStore::Options{.readOnly = true}, error);
        return viewer && viewer->GetInt("kept") == 1 ? 0 : 13;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(EngineTests::ReadFile(file), before);
}

// One kind of unsuitable file: a label for failure output, a function that creates it at the given
// path, and a fragment the error must contain.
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
             // The application id is right, so only the columns can give the file away.
             RunSql(f, "PRAGMA application_id = " + std::to_string(PreferencesStore::ApplicationId) +
                           "; CREATE TABLE preferences (name, data, owner)");
         },
         "unexpected layout"},
        // INSERT OR REPLACE would then add a row per write, and two readers could see different values.
        {"preferences table without a primary key",
         [](auto& f) { RunSql(f, OurMark() + "CREATE TABLE preferences (key TEXT, value)"); },
         "unexpected layout"},
        {"unmarked preferences table without a primary key",
         [](auto& f) { RunSql(f, "CREATE TABLE preferences (key TEXT NOT NULL, value NOT NULL)"); },
         "unexpected layout"},
        {"a preferences table among another program's tables",
         [](auto& f) {
             // The preferences table alone might pass for an older store of ours without a mark;
             // the second table is what rules it out, and the error names it.
             RunSql(f, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value); CREATE TABLE scores (n)");
         },
         "other tables beside a preferences table: scores"},
        {"another program's database with commits still in its log",
         [](auto& f) { RunSqlAndVanish(f, "CREATE TABLE scores (n); INSERT INTO scores VALUES (1);"); },
         "another program"},
        {"our store cut short by a few bytes", [](auto& f) { OurStoreCutShort(f, 100); },
         "are not a whole number of its 4096-byte pages"},
        {"our store cut short by a page", [](auto& f) { OurStoreCutShort(f, 4096); }, "cut short: "},
        {"newer schema",
         [](auto& f) {
             // This table has no primary key either, yet the version must be the reason given, so
             // it has to be judged before the layout.
             RunSql(f, "PRAGMA application_id = " + std::to_string(PreferencesStore::ApplicationId) +
                           "; PRAGMA user_version = 99; CREATE TABLE preferences (key, value)");
         },
         "newer version"},
        {"damaged database",
         [](auto& f) {
             // The table has a sound layout, so only the damage can cause the refusal. Its 2000
             // rows of about 100 bytes fill far more than the three pages needed below.
             RunSql(f,
                    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                    " INSERT INTO preferences SELECT 'key' || i, printf('%.100c', 'v') FROM n;");
             std::string bytes = EngineTests::ReadFile(f);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 12287, the second and third page. The first page keeps its
             // header and schema, so checking those alone would not notice the damage.
             for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
             EngineTests::WriteFile(f, bytes);
         },
         "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so files left by one cannot show up in the listing of the
        // next.
        EngineTests::TempFolder folder;
        const auto file = folder / "prefs.sqlite3";
        c.make(file);
        // Taken after the file is made and before Open, so any difference later is the work of
        // Open.
        const std::string before = EngineTests::ReadFile(file);
        const std::string logBefore = EngineTests::ReadFile(file.string() + "-wal");
        const auto listingBefore = Listing(folder.Path());

        std::string error;
        EXPECT_EQ(PreferencesStore::Open(file, error), nullptr);
        EXPECT_NE(error.find(file.string() + " is not a valid preferences database: "), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(EngineTests::ReadFile(file), before);
        EXPECT_EQ(EngineTests::ReadFile(file.string() + "-wal"), logBefore) << "nothing was checkpointed";
        // Compares names only; the contents of the database and its log are compared just above.
        EXPECT_EQ(Listing(folder.Path()), listingBefore) << "no journal or other file was left beside it";
    }
}

// A folder at the path is reported for what it is, not as a damaged database.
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
    // A path that cannot be reached is an open error, kept apart from the "not a valid preferences
    // database" given for files with wrong contents.
    EXPECT_NE(error.find("cannot open preferences file"), std::string::npos) << error;
}

}  // namespace
