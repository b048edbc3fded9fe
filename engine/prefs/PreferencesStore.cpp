#include "engine/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* TableName = "preferences";

// Only rows written the way this store writes them count as present.
constexpr const char* ValidValue =
    "(typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))";

std::string Quoted(const std::string& key) {
    constexpr std::size_t Shown = 80;
    std::string text = key.size() > Shown ? key.substr(0, Shown) + "..." : key;
    return "'" + text + "'";
}

// Closes a connection that did not make it into a store.
struct ConnectionGuard {
    sqlite3* db;
    ~ConnectionGuard() {
        if (db != nullptr) sqlite3_close_v2(db);
    }
    sqlite3* Release() {
        sqlite3* released = db;
        db = nullptr;
        return released;
    }
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs a query and hands each row's first column as text; false on an SQLite error.
bool QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool QueryInt(sqlite3* db, const char* sql, int64_t& value, std::string& error) {
    std::vector<std::string> rows;
    if (!QueryColumn(db, sql, rows, error)) return false;
    value = rows.empty() ? 0 : std::strtoll(rows.front().c_str(), nullptr, 10);
    return true;
}

// Checks the file's first bytes ourselves, so that SQLite never gets to act on a file that is not
// one of its databases (it could, for instance, try to roll back a stray journal into it).
bool HasSqliteHeader(const std::filesystem::path& file, std::string& reason) {
    static constexpr char Magic[16] = "SQLite format 3";  // includes the terminating zero
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::array<char, 16> header{};
    in.read(header.data(), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
        std::memcmp(header.data(), Magic, header.size()) != 0) {
        reason = "it is not an SQLite database";
        return false;
    }
    return true;
}

enum class Layout { Empty, Ours, Foreign };

// Decides whether an existing database belongs to this store. `reason` explains a Foreign verdict.
Layout ClassifyDatabase(sqlite3* db, std::string& reason) {
    std::vector<std::string> check;
    const bool checked = QueryColumn(db, "PRAGMA quick_check", check, reason);
    if (!checked || check.empty() || check.front() != "ok") {
        if (checked) reason = check.empty() ? std::string("no check result") : check.front();
        reason = "it is damaged (" + reason + ")";
        return Layout::Foreign;
    }
    int64_t applicationId = 0, userVersion = 0;
    std::vector<std::string> tables, columns;
    if (!QueryInt(db, "PRAGMA application_id", applicationId, reason) ||
        !QueryInt(db, "PRAGMA user_version", userVersion, reason) ||
        !QueryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                     tables, reason) ||
        !QueryColumn(db, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid", columns, reason)) {
        return Layout::Foreign;
    }
    const bool hasOurTable = std::set<std::string>(tables.begin(), tables.end()).count(TableName) > 0;
    if (applicationId != 0 && applicationId != PreferencesStore::ApplicationId) {
        reason = "it belongs to another program (application id " + std::to_string(applicationId) + ")";
        return Layout::Foreign;
    }
    if (applicationId == 0 && tables.empty()) return Layout::Empty;
    if (applicationId == 0 && !(tables.size() == 1 && hasOurTable)) {
        reason = "it belongs to another program (it has no preferences table but holds other tables)";
        return Layout::Foreign;
    }
    if (userVersion > PreferencesStore::SchemaVersion) {
        reason = "it was written by a newer version (schema " + std::to_string(userVersion) + ")";
        return Layout::Foreign;
    }
    if (!hasOurTable) return Layout::Empty;
    if (columns != std::vector<std::string>{"key", "value"}) {
        reason = "its preferences table has an unexpected layout";
        return Layout::Foreign;
    }
    return Layout::Ours;
}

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
    if (Exec(db, sql.c_str(), error)) return true;
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    return false;
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         std::string& error) {
    return Open(file, Options{}, error);
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file,
                                                         const Options& options, std::string& error) {
    const std::string name = file.string();
    const std::string refused = name + " is not a valid preferences database: ";
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    const bool exists = std::filesystem::exists(status);
    if (exists && !std::filesystem::is_regular_file(status)) {
        error = refused + "it is not a regular file";
        return nullptr;
    }
    // An empty file holds nothing to lose; SQLite itself treats it as a new database.
    const bool hasContent = exists && std::filesystem::file_size(file, ec) > 0 && !ec;
    std::string reason;
    if (hasContent && !HasSqliteHeader(file, reason)) {
        error = refused + reason;
        return nullptr;
    }

    int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (!exists && !options.readOnly) flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    ConnectionGuard guard{raw};
    if (rc != SQLITE_OK) {
        error = "cannot open preferences file " + name + ": " +
                (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_busy_timeout(raw, options.busyTimeoutMilliseconds);
    sqlite3_extended_result_codes(raw, 1);

    const Layout layout = hasContent ? ClassifyDatabase(raw, reason) : Layout::Empty;
    if (layout == Layout::Foreign) {
        error = refused + reason;
        return nullptr;
    }
    if (layout == Layout::Empty && !options.readOnly && !CreateSchema(raw, reason)) {
        error = "cannot set up preferences file " + name + ": " + reason;
        return nullptr;
    }
    // WAL keeps each commit to one append. synchronous=NORMAL makes every commit survive a kill of
    // the process; only a power cut can lose the latest commits, and never corrupts the file.
    if (!options.readOnly && !Exec(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", reason)) {
        error = "cannot set up preferences file " + name + ": " + reason;
        return nullptr;
    }

    std::unique_ptr<PreferencesStore> store(new PreferencesStore(guard.Release(), file));
    if (!store->Prepare(reason)) {
        // A read-only view of a new (empty) file has no table to read from.
        error = "cannot use preferences file " + name + ": " + reason;
        return nullptr;
    }
    return store;
}

PreferencesStore::PreferencesStore(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)) {}

PreferencesStore::~PreferencesStore() {
    for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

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

bool PreferencesStore::ReadValue(const std::string& key, Entry& entry) const {
    sqlite3_stmt* statement = Reset(Statement::Select);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    bool found = false;
    if (rc == SQLITE_ROW) {
        found = true;
        entry.key = key;
        entry.isInt = sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
        if (entry.isInt) {
            entry.intValue = static_cast<int>(sqlite3_column_int64(statement, 0));
        } else {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            entry.stringValue.assign(text != nullptr ? text : "", sqlite3_column_bytes(statement, 0));
        }
    } else if (rc != SQLITE_DONE) {
        ReportFailure("could not read key " + Quoted(key) + " from " + file_.string() + ": " +
                      sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    return found;
}

bool PreferencesStore::HasKey(const std::string& key) const {
    Entry entry;
    return ReadValue(key, entry);
}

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

bool PreferencesStore::Write(const std::string& key, const int* intValue, const std::string* stringValue) {
    sqlite3_stmt* statement = Reset(Statement::Upsert);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc;
    if (intValue != nullptr) {
        rc = sqlite3_bind_int(statement, 2, *intValue);
    } else if (stringValue->size() > static_cast<std::size_t>(sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1))) {
        rc = SQLITE_TOOBIG;
    } else {
        rc = sqlite3_bind_text(statement, 2, stringValue->data(), static_cast<int>(stringValue->size()),
                               SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
        ReportFailure("could not write key " + Quoted(key) + " to " + file_.string() + ": " +
                      sqlite3_errstr(rc));
        return false;
    }
    return RunWrite(statement, "write key " + Quoted(key) + " to ");
}

bool PreferencesStore::DeleteKey(const std::string& key) {
    sqlite3_stmt* statement = Reset(Statement::Delete);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return RunWrite(statement, "delete key " + Quoted(key) + " from ");
}

bool PreferencesStore::DeleteAll() { return RunWrite(Reset(Statement::DeleteAll), "delete all keys from "); }

bool PreferencesStore::RunWrite(sqlite3_stmt* statement, const std::string& what) {
    const int rc = sqlite3_step(statement);
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) return true;
    // A failed statement in autocommit mode is rolled back by SQLite; make sure nothing is left open.
    if (sqlite3_get_autocommit(db_) == 0) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
    }
    ReportFailure("could not " + what + file_.string() + ": " + message);
    return false;
}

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
