#include "engine/prefs/PreferencesFileCheck.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/SqliteCalls.h"

namespace Engine {
namespace {

using Verdict = PreferencesFileCheck::Verdict;
using Result = PreferencesFileCheck::Result;

constexpr const char* TableName = "preferences";

Result Refused(std::string reason) { return {Verdict::Refused, std::move(reason)}; }

// The fields of the 100-byte database header that say what the file should hold.
struct Header {
    uint32_t pageSize = 0;
    uint32_t pages = 0;  // 0 when the header's count is not current
    int32_t applicationId = 0;
};

uint32_t BigEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// Reads the header ourselves, so that SQLite never gets to act on a file that is not one of its databases
// (it could, for instance, try to roll back a stray journal into it) and so that a file cut short is caught:
// SQLite reads the missing end of the last page as zeros, which a quick check does not always notice.
bool ReadHeader(const std::filesystem::path& file, uintmax_t size, Header& header, std::string& reason) {
    static constexpr char Magic[16] = "SQLite format 3";  // includes the terminating zero
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = std::string("it cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::array<unsigned char, 100> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const auto got = static_cast<size_t>(in.gcount());
    if (got < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        reason = "it is not an SQLite database";
        return false;
    }
    if (got < bytes.size()) {
        reason = "it is damaged (cut short inside its header)";
        return false;
    }
    header.pageSize = BigEndian(&bytes[16], 2);
    if (header.pageSize == 1) header.pageSize = 65536;
    if (header.pageSize < 512 || header.pageSize > 65536 || (header.pageSize & (header.pageSize - 1)) != 0) {
        reason = "it is damaged (its header gives no valid page size)";
        return false;
    }
    // The page count is current only when it was written with the change counter it sits beside.
    const uint32_t changeCounter = BigEndian(&bytes[24], 4), validFor = BigEndian(&bytes[92], 4);
    if (changeCounter == validFor) header.pages = BigEndian(&bytes[28], 4);
    header.applicationId = static_cast<int32_t>(BigEndian(&bytes[68], 4));

    const std::string sizes = std::to_string(size) + " bytes";
    if (size % header.pageSize != 0) {
        reason = "it is damaged (" + sizes + " are not a whole number of its " +
                 std::to_string(header.pageSize) + "-byte pages)";
        return false;
    }
    if (size / header.pageSize < header.pages) {
        reason = "it is damaged (cut short: " + sizes + " where its header counts " +
                 std::to_string(header.pages) + " pages of " + std::to_string(header.pageSize) + " bytes)";
        return false;
    }
    return true;
}

// A file name as an SQLite URI path: every byte outside the plain set percent-encoded.
std::string UriPath(const std::string& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/._-~", c) != nullptr) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

std::string List(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Judges an open database; false with `reason` set when SQLite could not answer.
bool Classify(sqlite3* db, Result& result) {
    std::string& reason = result.reason;
    std::vector<std::string> check;
    if (!SqliteCalls::QueryColumn(db, "PRAGMA quick_check", check, reason)) return false;
    if (check.empty() || check.front() != "ok") {
        result = Refused("it is damaged (" +
                         (check.empty() ? std::string("no check result") : check.front()) + ")");
        return true;
    }
    int64_t applicationId = 0, userVersion = 0;
    std::vector<std::string> tables, columns;
    if (!SqliteCalls::QueryInt(db, "PRAGMA application_id", applicationId, reason) ||
        !SqliteCalls::QueryInt(db, "PRAGMA user_version", userVersion, reason) ||
        !SqliteCalls::QueryColumn(
            db,
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
            tables, reason) ||
        !SqliteCalls::QueryColumn(
            db, "SELECT name || ':' || pk FROM pragma_table_info('preferences') ORDER BY cid", columns,
            reason))
        return false;
    std::vector<std::string> others;
    for (const auto& table : tables)
        if (table != TableName) others.push_back(table);
    const bool hasOurTable = others.size() < tables.size();

    if (applicationId != 0 && applicationId != PreferencesStore::ApplicationId) {
        result =
            Refused("it belongs to another program (application id " + std::to_string(applicationId) + ")");
    } else if (applicationId == 0 && !others.empty()) {
        // Without our mark, only a file that holds nothing but a preferences table is taken as ours.
        result = Refused("it belongs to another program (it holds " +
                         std::string(hasOurTable ? "other tables beside a preferences table: "
                                                 : "tables but no preferences table: ") +
                         List(others) + ")");
    } else if (userVersion > PreferencesStore::SchemaVersion) {
        result = Refused("it was written by a newer version (schema " + std::to_string(userVersion) + ")");
    } else if (!hasOurTable) {
        result = {Verdict::New, {}};
    } else if (columns != std::vector<std::string>{"key:1", "value:0"}) {
        // Without `key` as its primary key, a write would add a second row for a key instead of replacing it.
        result = Refused(
            "its preferences table has an unexpected layout (it needs the columns key, the primary "
            "key, and value)");
    } else {
        result = {Verdict::Ours, {}};
    }
    return true;
}

// Opens and judges the database; false with `reason` set when SQLite could not open or read it.
bool ClassifyWith(const std::string& name, int flags, Result& result) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    bool answered = false;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        answered = Classify(db, result);
    } else {
        result.reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    // A database SQLite finds malformed while reading is a verdict, not a failure to read.
    const int code = (db != nullptr ? sqlite3_errcode(db) : rc) & 0xFF;
    if (!answered && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)) {
        result = Refused("it is damaged (" + result.reason + ")");
        answered = true;
    }
    sqlite3_close_v2(db);
    return answered;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

Result PreferencesFileCheck::Examine(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {Verdict::New, {}};
    if (ec) return Refused("it cannot be reached: " + ec.message());
    if (!std::filesystem::is_regular_file(status)) return Refused("it is not a regular file");
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Refused("it cannot be read: " + ec.message());
    // An empty file holds nothing to lose; SQLite itself treats it as a new database.
    if (size == 0) return {Verdict::New, {}};

    Header header;
    std::string reason;
    if (!ReadHeader(file, size, header, reason)) return Refused(reason);

    // Without a journal or log beside it the file holds the whole database, and an immutable view reads
    // it without creating the log and index files a read-only connection would leave behind.
    const std::string name = file.string();
    const bool pending = Exists(name + "-wal") || Exists(name + "-journal");
    const std::string uri = "file:" + UriPath(name) + "?mode=ro" + (pending ? "" : "&immutable=1");
    Result result;
    if (ClassifyWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, result)) return result;
    // Finishing an interrupted transaction needs write access; only our own file gets it.
    if (header.applicationId == PreferencesStore::ApplicationId &&
        ClassifyWith(name, SQLITE_OPEN_READWRITE, result))
        return result;
    return Refused("it cannot be read as a database (" + result.reason + ")");
}

}  // namespace Engine
