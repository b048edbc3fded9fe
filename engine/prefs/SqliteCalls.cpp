/*
 * Wraps the one-shot SQLite calls so that callers get a bool and a message; QueryInt rests on
 * QueryColumn, which steps a temporary statement to its end.
 */
#include "engine/prefs/SqliteCalls.h"

#include <sqlite3.h>

#include <cstdlib>

namespace Engine {

bool SqliteCalls::Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message != nullptr ? message : sqlite3_errmsg(db);
    // The message was allocated by SQLite and is freed once copied; freeing null does nothing.
    sqlite3_free(message);
    return false;
}

bool SqliteCalls::QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows,
                              std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // SQLite's pointer is good only until the next step, so the text is copied; an SQL NULL
        // becomes an empty string.
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    // Read before finalizing, while the message is still that of the failed step; rows already
    // fetched stay in `rows`.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool SqliteCalls::QueryInt(sqlite3* db, const char* sql, int64_t& value, std::string& error) {
    std::vector<std::string> rows;
    if (!QueryColumn(db, sql, rows, error)) return false;
    value = rows.empty() ? 0 : std::strtoll(rows.front().c_str(), nullptr, 10);
    return true;
}

}  // namespace Engine
