#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace Engine {

/// The few SQLite calls the preferences code makes outside prepared statements; each reports SQLite's
/// message in `error` when it fails.
class SqliteCalls {
public:
    /// Runs one or more statements that return no rows.
    static bool Exec(sqlite3* db, const char* sql, std::string& error);
    /// Runs a query and hands each row's first column as text.
    static bool QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error);
    /// The first column of the first row as an integer (0 without rows).
    static bool QueryInt(sqlite3* db, const char* sql, int64_t& value, std::string& error);
};

}  // namespace Engine
