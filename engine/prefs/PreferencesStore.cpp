/*
 * Keeps integer and string preferences in an SQLite table, one row per key. Open has the file
 * judged first, then connects, prepares it for writing unless the view is read-only, and compiles
 * the statements that the later calls reuse. Reads go through ReadValue or All, writes through
 * RunWrite, and each begins by resetting its shared statement. Failures after opening don't throw:
 * they reach ReportFailure, and the caller gets a default, false or a shorter list.
 */
#include "engine/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <array>
#include <system_error>

#include "engine/prefs/PreferencesFileCheck.h"
#include "engine/prefs/SqliteCalls.h"

namespace Engine {
namespace {

// Only rows written the way this store writes them count as present.
constexpr const char* ValidValue =
    "(typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))";

// Keeps error messages short when a key is huge: a key of 200 bytes shows its first 80 and three
// dots.
std::string Quoted(const std::string& key) {
    constexpr std::size_t Shown = 80;
    std::string text = key.size() > Shown ? key.substr(0, Shown) + "..." : key;
    return "'" + text + "'";
}

// Closes a connection that did not make it into a store.
struct ConnectionGuard {
    // May be null, since a failed open can leave no handle at all.
    sqlite3* db;
    ~ConnectionGuard() {
        if (db != nullptr) sqlite3_close_v2(db);
    }
    // Hands the connection over and clears the pointer, so the destructor doesn't close what the
    // new owner now holds.
    sqlite3* Release() {
        sqlite3* released = db;
        db = nullptr;
        return released;
    }
};

// The table, the application id and the schema version are committed together, so an interruption
// can't leave a table without the marks that identify the file. IF NOT EXISTS covers another
// process that created the table since the file was examined.
bool CreateSchema(sqlite3* db, std::string& error) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"
        " WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(PreferencesStore::ApplicationId) +
        ";"
        "PRAGMA user_version = " +
        std::to_string(PreferencesStore::SchemaVersion) + ";COMMIT;";
    if (SqliteCalls::Exec(db, sql.c_str(), error)) return true;
    std::string ignored;
    // A failure midway can leave the transaction open. The rollback's own error goes to a
    // throwaway string, so `error` still tells the first cause.
    SqliteCalls::Exec(db, "ROLLBACK", ignored);
    return false;
}

// Makes sure that what the game writes will be kept: SQLite opens a file it may not write read-only without
// a word, which would only show at the first write of a game.
bool SetUpForWriting(sqlite3* db, bool isNew, std::string& reason) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "it is read-only, so nothing could be kept";
        return false;
    }
    // The schema has to be committed before the next step, as SQLite can't switch to WAL inside a
    // transaction.
    if (isNew && !CreateSchema(db, reason)) return false;
    // WAL keeps each commit to one append. synchronous=NORMAL makes every commit survive a kill of the
    // process; only a power cut can lose the latest commits, and never corrupts the file.
    std::vector<std::string> mode;
    // SQLite answers with the mode now in force instead of failing when it can't switch, so the
    // returned row has to be compared, not just the call's success.
    if (!SqliteCalls::QueryColumn(db, "PRAGMA journal_mode = WAL", mode, reason)) return false;
    if (mode.empty() || mode.front() != "wal") {
        reason = "it cannot keep a write-ahead log beside it (journal mode " +
                 (mode.empty() ? std::string("unknown") : mode.front()) + ")";
        return false;
    }
    if (!SqliteCalls::Exec(db, "PRAGMA synchronous = NORMAL", reason)) return false;
    // Taking the write lock opens the log for writing: a log or index that cannot be written shows now.
    if (!SqliteCalls::Exec(db, "BEGIN IMMEDIATE; ROLLBACK", reason)) {
        std::string ignored;
        SqliteCalls::Exec(db, "ROLLBACK", ignored);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         std::string& error) {
    return Open(file, Options{}, error);
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         const Options& options, std::string& error) {
    const std::string name = file.string();
    // Judged before the writable connection exists, because opening and setting up could alter a
    // file that belongs to another program.
    const PreferencesFileCheck::Result check = PreferencesFileCheck::Examine(file);
    if (check.verdict == PreferencesFileCheck::Verdict::Refused) {
        error = name + " is not a valid preferences database: " + check.reason;
        return nullptr;
    }

    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Creation is allowed only when the file was absent; if an existing file vanishes before the
    // open, the open fails instead of starting an empty store.
    if (!exists && !options.readOnly) flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Guarded before `rc` is looked at: SQLite usually returns a handle even when opening fails,
    // and it must be closed after its message is read.
    ConnectionGuard guard{raw};
    if (rc != SQLITE_OK) {
        error = "cannot open preferences file " + name + ": " +
                (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    // Set before the set-up below, which takes locks; without a timeout, another process holding
    // the lock would make it fail at once.
    sqlite3_busy_timeout(raw, options.busyTimeoutMilliseconds);
    sqlite3_extended_result_codes(raw, 1);
    if (!options.readOnly) {
        std::string reason;
        if (!SetUpForWriting(raw, check.verdict == PreferencesFileCheck::Verdict::New, reason)) {
            error = "cannot write preferences file " + name + ": " + reason;
            return nullptr;
        }
    }

    std::string reason;
    // From here the store owns the connection, and its destructor closes it even when Prepare
    // fails.
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(guard.Release(), file));
    if (!store->Prepare(reason)) {
        // A read-only view of a new (empty) file has no table to read from.
        error = "cannot use preferences file " + name + ": " + reason;
        return nullptr;
    }
    return store;
}

// Lists the names SQLite can use for this database, whether or not the files exist at the moment.
std::vector<std::filesystem::path> PreferencesStore::OwnFiles() const {
    const std::string name = file_.string();
    return {file_, name + "-wal", name + "-shm", name + "-journal"};
}

PreferencesStore::PreferencesStore(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)) {}

PreferencesStore::~PreferencesStore() {
    // Statements go before their connection; sqlite3_close_v2 would otherwise keep it open until
    // the last one is finalized.
    for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

// Compiling checks the table and column names, so the table must exist by now. The order of the
// SQL texts must match the Statement enumerators, because Reset uses the enumerator as the index.
bool PreferencesStore::Prepare(std::string& error) {
    const std::string select = std::string("SELECT value FROM preferences WHERE key = ?1 AND ") + ValidValue;
    const std::string selectAll =
        std::string("SELECT key, value FROM preferences WHERE ") + ValidValue + " ORDER BY key";
    const std::array<std::string, static_cast<int>(Statement::Count)> sql = {
        select,
        "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
        "DELETE FROM preferences WHERE key = ?1",
        "DELETE FROM preferences",
        selectAll,
    };
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sqlite3_prepare_v3(db_, sql[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                               nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// A reset alone keeps the old bindings, so they are cleared too; otherwise a value from the
// previous call could stay bound.
sqlite3_stmt* PreferencesStore::Reset(Statement which) const {
    sqlite3_stmt* statement = statements_[static_cast<int>(which)];
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return statement;
}

void PreferencesStore::ReportFailure(const std::string& message) const {
    lastError_ = message;
    if (errorHandler_) errorHandler_(message);
}

// Returns false for a missing key, for a row ValidValue filters out and for a failed read; only
// the failure is reported.
bool PreferencesStore::ReadValue(const std::string& key, Entry& entry) const {
    sqlite3_stmt* statement = Reset(Statement::Select);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    bool found = false;
    if (rc == SQLITE_ROW) {
        found = true;
        entry.key = key;
        entry.isInt = sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
        if (entry.isInt) {
            // The cast can't lose anything, since ValidValue lets through only integers in the
            // 32-bit range.
            entry.intValue = static_cast<int>(sqlite3_column_int64(statement, 0));
        } else {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            // The explicit byte count keeps zero bytes inside a string, and the copy must be made
            // before the reset below, which invalidates `text`.
            entry.stringValue.assign(text != nullptr ? text : "", sqlite3_column_bytes(statement, 0));
        }
    } else if (rc != SQLITE_DONE) {
        ReportFailure("could not read key " + Quoted(key) + " from " + file_.string() + ": " +
                      sqlite3_errstr(rc));
    }
    // Ends the read; a statement left on its row would hold a read transaction open and keep the
    // log from being fully checkpointed.
    sqlite3_reset(statement);
    return found;
}

bool PreferencesStore::HasKey(const std::string& key) const {
    Entry entry;
    return ReadValue(key, entry);
}

// A value of the other type counts as absent: after SetString("a", "5"), GetInt("a", 3) gives 3
// although HasKey("a") is true.
int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    Entry entry;
    return ReadValue(key, entry) && entry.isInt ? entry.intValue : defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    Entry entry;
    return ReadValue(key, entry) && !entry.isInt ? entry.stringValue : defaultValue;
}

bool PreferencesStore::SetInt(const std::string& key, int value) { return Write(key, &value, nullptr); }

bool PreferencesStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, nullptr, &value);
}

// Exactly one of the two pointers must be set; with `intValue` null, `stringValue` is dereferenced
// unchecked.
bool PreferencesStore::Write(const std::string& key, const int* intValue, const std::string* stringValue) {
    sqlite3_stmt* statement = Reset(Statement::Upsert);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK)
        rc = intValue != nullptr ? sqlite3_bind_int(statement, 2, *intValue)
                                 : BindText(statement, 2, *stringValue);
    if (rc != SQLITE_OK) {
        // The text comes from `rc`, not from the connection, because BindText can refuse a string
        // without calling SQLite's bind.
        ReportFailure("could not write key " + Quoted(key) + " to " + file_.string() + ": " +
                      sqlite3_errstr(rc));
        return false;
    }
    return RunWrite(statement, "write key " + Quoted(key) + " to ");
}

bool PreferencesStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* statement = Reset(Statement::Delete);
    if (const int rc = BindText(statement, 1, key); rc != SQLITE_OK) {
        ReportFailure("could not delete key " + Quoted(key) + " from " + file_.string() + ": " +
                      sqlite3_errstr(rc));
        return false;
    }
    return RunWrite(statement, "delete key " + Quoted(key) + " from ");
}

// The size is tested before the cast to int: 3,000,000,000 bytes would become negative, which
// SQLite takes as "read up to the terminating zero". Passing -1 to sqlite3_limit only queries the
// limit. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string needn't outlive the
// call.
int PreferencesStore::BindText(sqlite3_stmt* statement, int index, const std::string& text) const {
    if (text.size() > static_cast<std::size_t>(sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1)))
        return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool PreferencesStore::DeleteAll() { return RunWrite(Reset(Statement::DeleteAll), "delete all keys from "); }

bool PreferencesStore::RunWrite(sqlite3_stmt* statement, const std::string& what) {
    const int rc = sqlite3_step(statement);
    // Copied before the reset and the rollback, either of which can replace the connection's
    // message.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    // Deleting a key that isn't there also ends here, so it counts as success.
    if (rc == SQLITE_DONE) return true;
    // A failed statement in autocommit mode is rolled back by SQLite; make sure nothing is left open.
    if (sqlite3_get_autocommit(db_) == 0) {
        std::string ignored;
        SqliteCalls::Exec(db_, "ROLLBACK", ignored);
    }
    ReportFailure("could not " + what + file_.string() + ": " + message);
    return false;
}

// Returns the rows in key order. If stepping fails partway, the rows read so far are still
// returned and the failure is reported.
std::vector<PreferencesStore::Entry> PreferencesStore::All() const {
    std::vector<Entry> entries;
    sqlite3_stmt* statement = Reset(Statement::SelectAll);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Entry entry;
        const auto* key = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        entry.key.assign(key != nullptr ? key : "", sqlite3_column_bytes(statement, 0));
        entry.isInt = sqlite3_column_type(statement, 1) == SQLITE_INTEGER;
        if (entry.isInt) {
            entry.intValue = static_cast<int>(sqlite3_column_int64(statement, 1));
        } else {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            entry.stringValue.assign(text != nullptr ? text : "", sqlite3_column_bytes(statement, 1));
        }
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE)
        ReportFailure("could not list the keys of " + file_.string() + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    return entries;
}

}  // namespace Engine
