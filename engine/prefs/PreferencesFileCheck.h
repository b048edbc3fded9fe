#pragma once
#include <filesystem>
#include <string>

namespace Engine {

/// Decides whether an existing file may be opened as the preferences store, without changing a byte of it
/// or leaving anything beside it: the SQLite header is read directly (a file cut short is caught there), and
/// the database itself only through a read-only connection, so that nothing is checkpointed or rolled back
/// into a file that is then refused. Only a file that carries the store's own application id may be opened
/// for writing to finish an interrupted transaction before it is judged.
class PreferencesFileCheck {
public:
    enum class Verdict {
        New,      ///< absent, empty, or a database without tables: the store sets up its table
        Ours,     ///< the store's database
        Refused,  ///< anything else; `reason` says what is wrong
    };
    struct Result {
        Verdict verdict = Verdict::Refused;
        std::string reason;
    };

    static Result Examine(const std::filesystem::path& file);
};

}  // namespace Engine
