#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A persistent key-value store kept in one SQLite file.
///
/// Keys share one namespace and each holds either a 32-bit integer or a string; reading a key as the
/// other type gives the default. Every write is its own committed transaction, so a write that has
/// returned true survives a kill of the process. A write that could not be made returns false, sets
/// LastError() and calls the error handler — it is never dropped silently.
///
/// Rows the store did not write in its own way (another storage type, an integer beyond 32 bits) are
/// treated as absent, so a tampered file cannot feed unchecked values to the game.
///
/// Not thread-safe: the game uses it from its main thread only.
class PreferencesStore {
public:
    struct Entry {
        std::string key;
        bool isInt = false;
        int intValue = 0;
        std::string stringValue;
    };

    struct Options {
        /// Open without write access: every write fails and is reported (tools that only look).
        bool readOnly = false;
        /// How long a write waits for another connection on the same file to release its lock.
        int busyTimeoutMilliseconds = 2000;
    };

    /// Marks a file as ours (SQLite's application id field), so that another program's database is
    /// recognised and left alone. Services that keep their own tables in the same file open it after
    /// this store has created it.
    static constexpr int32_t ApplicationId = 0x546c7650;  // "TlvP"
    static constexpr int SchemaVersion = 1;

    /// Opens the store in `file`, creating the file and its table when the file does not exist (its
    /// folder must). A file that exists but is not a database of this store (not SQLite, damaged or cut
    /// short, another program's schema) is refused: null is returned, `error` says why, and neither the
    /// file nor its log is touched (PreferencesFileCheck). Unless `readOnly` is asked for, a file that
    /// cannot be written is refused as well, before the first write of a game would find it out.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file, const Options& options,
                                                  std::string& error);

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Writes are committed before they return; false means nothing was written.
    bool SetInt(const std::string& key, int value);
    bool SetString(const std::string& key, const std::string& value);
    /// Deleting an absent key succeeds.
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    /// Every key with its value, sorted by key (byte order).
    std::vector<Entry> All() const;

    const std::filesystem::path& File() const { return file_; }
    /// The database and the files SQLite keeps beside it (log, index, journal), whether they exist now or
    /// not: what nothing else may write.
    std::vector<std::filesystem::path> OwnFiles() const;

    /// The message of the last failed operation (a read that failed also sets it); empty if none.
    const std::string& LastError() const { return lastError_; }
    /// Called with the message of every failed operation, in addition to LastError().
    void SetErrorHandler(std::function<void(const std::string&)> handler) {
        errorHandler_ = std::move(handler);
    }

private:
    enum class Statement { Select, Upsert, Delete, DeleteAll, SelectAll, Count };

    PreferencesStore(sqlite3* db, std::filesystem::path file);
    bool Prepare(std::string& error);
    sqlite3_stmt* Reset(Statement which) const;
    /// SQLITE_OK, or the code of why the text could not be bound (too long, say).
    int BindText(sqlite3_stmt* statement, int index, const std::string& text) const;
    bool ReadValue(const std::string& key, Entry& entry) const;
    bool Write(const std::string& key, const int* intValue, const std::string* stringValue);
    bool RunWrite(sqlite3_stmt* statement, const std::string& what);
    void ReportFailure(const std::string& message) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    sqlite3_stmt* statements_[static_cast<int>(Statement::Count)] = {};
    mutable std::string lastError_;
    std::function<void(const std::string&)> errorHandler_;
};

}  // namespace Engine
