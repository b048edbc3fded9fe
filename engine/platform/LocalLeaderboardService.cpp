/*
 * Keeps best scores and the signed-in account in two SQLite tables, opening a short-lived
 * connection for each operation. Authenticate signs in silently from the account row, or else
 * queues its callback and asks through the presenter; AnswerSignIn then stores the account and
 * Finish settles the whole queue. Reporting a score and reading the player's own need that
 * sign-in, while TopScores does not. Failures leave their text in lastError_, which success does
 * not clear, so it means something only after a call has failed.
 */
#include "engine/platform/LocalLeaderboardService.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"

namespace Engine {
namespace {

// ReportScore's ON CONFLICT clause needs exactly this primary key, which allows one row per board,
// tag and player. The CHECK holds the account table to a single row, the one with id 1.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores (board TEXT NOT NULL, tag TEXT NOT NULL, player TEXT NOT "
    "NULL, "
    "score INTEGER NOT NULL, reported TEXT NOT NULL, PRIMARY KEY (board, tag, player));"
    "CREATE TABLE IF NOT EXISTS leaderboard_account (id INTEGER PRIMARY KEY CHECK (id = 1), player TEXT NOT "
    "NULL, "
    "signedIn INTEGER NOT NULL);";
constexpr size_t kMaxKeyLength = 64;

/// One connection for one operation, with its statements; every failure keeps SQLite's message.
class Database {
public:
    // Nothing is thrown from here: a failure leaves Ok() false, and Run() then refuses, so callers
    // can chain Run() and Step() with && and test only the result.
    Database(const std::filesystem::path& file, std::string& error) : error_(error) {
        if (file.empty()) {
            error_ = "no preferences file to keep the leaderboard in";
            return;
        }
        // Without the create flag a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            Fail("cannot open the leaderboard");
            return;
        }
        // Another connection may hold the file's lock; SQLite retries for up to two seconds before
        // it reports the file as busy.
        sqlite3_busy_timeout(db_, 2000);
        if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail("cannot set up the leaderboard");
    }
    ~Database() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one. Both calls accept null, so a failed constructor needs no special case.
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool Ok() const { return db_ && ok_; }

    /// Prepares `sql` (finishing the statement before) and binds the values in order.
    template <class... Values>
    bool Run(const char* sql, const Values&... values) {
        if (!Ok()) return false;
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) != SQLITE_OK)
            return Fail("cannot read the leaderboard");
        // SQLite numbers parameters from 1, and the fold runs left to right, so the first value
        // becomes ?1. It stops at the first value that cannot be bound.
        int index = 0;
        bool bound = (Bind(++index, values) && ...);
        return bound || Fail("cannot bind a value");
    }
    /// The next row (true), the end (false, with Ok() still true) or a failure.
    bool Step() {
        if (!statement_) return false;
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail("cannot use the leaderboard");
        return false;
    }
    // For statements that return no rows, such as an insert: Step() is then false at a normal end
    // as well, and Ok() tells that end from a failure.
    bool Done() { return Step() || Ok(); }
    // SQLite may hold text in an INTEGER column, and Integer() would quietly turn "abc" into 0, so
    // callers test the type first.
    bool IsInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }
    int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    bool Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long
        // the caller's string lives.
        return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool Bind(int index, int64_t value) { return sqlite3_bind_int64(statement_, index, value) == SQLITE_OK; }
    // Reads SQLite's message at once, since the next call on the connection can replace it.
    // Returning false lets callers write "return Fail(...)".
    bool Fail(const std::string& what) {
        ok_ = false;
        error_ = what + (db_ ? std::string(" (") + sqlite3_errmsg(db_) + ")" : std::string());
        return false;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = true;
    std::string& error_;
};

// Used for both board and tag. The length counts bytes, not characters: 64 pass, 65 do not.
bool ValidKey(const std::string& key) { return !key.empty() && key.size() <= kMaxKeyLength; }

}  // namespace

LocalLeaderboardService::LocalLeaderboardService(std::filesystem::path file) : file_(std::move(file)) {}

// Looked up again for each operation, so a store that appears later is picked up. An empty path
// makes Database fail with its own message.
std::filesystem::path LocalLeaderboardService::File() const {
    if (!file_.empty()) return file_;
    PreferencesStore* store = PlayerPrefs::Store();
    return store ? store->File() : std::filesystem::path();
}

std::string LocalLeaderboardService::CleanName(const std::string& name) {
    // Letters, digits and a few marks only: a name is drawn on screen and read back from a file.
    std::string clean;
    for (char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == ' ' || c == '.' || c == '_' || c == '-';
        // A space is kept only after a character that is not a space. "  Ann   Lee! " loses its
        // leading spaces, two of the inner three and the "!", and the loop after this one removes
        // the last space, giving "Ann Lee".
        if (kept && !(c == ' ' && (clean.empty() || clean.back() == ' '))) clean += c;
        if (clean.size() == kMaxNameLength) break;
    }
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean.empty() ? "Player" : clean;
}

std::string LocalLeaderboardService::SystemUserName() {
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* name = std::getenv(variable); name && *name) return CleanName(name);
    // Reached when neither variable holds text; the account database is then asked by user id.
    // With no entry, CleanName turns the empty name into "Player".
    const passwd* entry = getpwuid(getuid());
    return CleanName(entry && entry->pw_name ? entry->pw_name : "");
}

std::string LocalLeaderboardService::PlayerName() const {
    // While signed in the stored name wins, so a new override cannot separate the player from
    // scores already reported under it.
    if (authenticated_) return signedInName_;
    return nameOverride_.empty() ? SystemUserName() : CleanName(nameOverride_);
}

void LocalLeaderboardService::Authenticate(Done done) {
    if (!activated_) {
        lastError_ = "the leaderboard service is not activated";
        if (done) done(false);
        return;
    }
    if (authenticated_) {
        if (done) done(true);
        return;
    }
    {
        Database db(File(), lastError_);
        // Only an integer 1 counts as signed in. A missing row, a 0 or an unreadable file all lead
        // on to the question.
        if (db.Run("SELECT player, signedIn FROM leaderboard_account WHERE id = 1") && db.Step() &&
            db.IsInteger(1) && db.Integer(1) == 1) {
            signedInName_ = CleanName(db.Text(0));
            authenticated_ = true;
            if (done) done(true);
            return;
        }
    }
    // An empty callback is queued too, because a non-empty queue is what marks the question as
    // out; Finish skips it later.
    pending_.push_back(std::move(done));
    if (pending_.size() > 1) return;  // the question is out already
    if (!presenter_.askSignIn) {
        lastError_ = "nobody to ask about signing in";
        return Finish(false);
    }
    presenter_.askSignIn(PlayerName());
}

void LocalLeaderboardService::AnswerSignIn(bool accepted) {
    // An answer nobody is waiting for, such as a second click, changes nothing.
    if (pending_.empty()) return;
    if (!accepted) {
        lastError_ = "the player did not sign in";
        return Finish(false);
    }
    const std::string name = PlayerName();
    Database db(File(), lastError_);
    const bool stored = db.Run(
                            "INSERT INTO leaderboard_account (id, player, signedIn) VALUES (1, ?1, 1) "
                            "ON CONFLICT (id) DO UPDATE SET player = excluded.player, signedIn = 1",
                            name) &&
                        db.Done();
    // The sign-in counts only once it is in the file; otherwise those waiting are told false and
    // the player stays signed out.
    if (stored) {
        signedInName_ = name;
        authenticated_ = true;
    }
    Finish(stored);
}

void LocalLeaderboardService::Finish(bool ok) {
    std::vector<Done> waiting;
    // The queue is emptied before any callback runs, so one that calls Authenticate again starts a
    // new round instead of growing the vector being looped over.
    waiting.swap(pending_);
    for (Done& done : waiting)
        if (done) done(ok);
}

void LocalLeaderboardService::SignOut() {
    authenticated_ = false;
    signedInName_.clear();
    Database db(File(), lastError_);
    // The row stays with signedIn at 0, which makes the next Authenticate ask again. Scores are
    // not touched.
    if (db.Run("UPDATE leaderboard_account SET signedIn = 0 WHERE id = 1")) db.Done();
}

void LocalLeaderboardService::ReportScore(int64_t score, const std::string& board, const std::string& tag,
                                          Done done) {
    bool ok = false;
    if (!authenticated_) {
        lastError_ = "nobody is signed in";
    } else if (score < 0 || !ValidKey(board) || !ValidKey(tag)) {
        lastError_ = "a score of 0 or more, to a named leaderboard and tag, is needed";
    } else {
        // An equal score leaves the row alone as well: with 500 stored, 300 and 500 change nothing
        // and keep the old date, which decides ties, while 501 replaces both. Either way the
        // report succeeds.
        Database db(File(), lastError_);
        // A player's best stays; a lower score changes nothing.
        ok = db.Run(
                 "INSERT INTO leaderboard_scores (board, tag, player, score, reported) VALUES (?1, ?2, ?3, "
                 "?4, ?5) "
                 "ON CONFLICT (board, tag, player) DO UPDATE SET score = excluded.score, reported = "
                 "excluded.reported "
                 "WHERE excluded.score > leaderboard_scores.score",
                 board, tag, signedInName_, score, Clock::Now().ToIso()) &&
             db.Done();
    }
    if (done) done(ok);
}

void LocalLeaderboardService::ShowLeaderboard(const std::string& board) {
    if (presenter_.show) presenter_.show(board);
}

std::vector<LocalLeaderboardService::Score> LocalLeaderboardService::TopScores(const std::string& board,
                                                                               const std::string& tag,
                                                                               int limit) const {
    std::vector<Score> scores;
    // SQLite reads a negative LIMIT as no limit, so such values must not reach the query.
    if (limit <= 0) return scores;
    Database db(File(), lastError_);
    if (!db.Run("SELECT player, score, reported FROM leaderboard_scores WHERE board = ?1 AND tag = ?2 "
                "ORDER BY score DESC, reported ASC, player ASC LIMIT ?3",
                board, tag, static_cast<int64_t>(std::min(limit, kMaxListed))))
        return scores;
    while (db.Step()) {
        // A row the service did not write in its own way is left out.
        if (!db.IsInteger(1)) continue;
        scores.push_back(
            {static_cast<int>(scores.size()) + 1, CleanName(db.Text(0)), db.Integer(1), db.Text(2)});
    }
    return scores;
}

std::optional<LocalLeaderboardService::Score> LocalLeaderboardService::PlayerScore(
    const std::string& board, const std::string& tag) const {
    if (!authenticated_) return std::nullopt;
    Database db(File(), lastError_);
    if (!db.Run(
            "SELECT score, reported FROM leaderboard_scores WHERE board = ?1 AND tag = ?2 AND player = ?3",
            board, tag, signedInName_) ||
        !db.Step() || !db.IsInteger(0))
        return std::nullopt;
    // The values are copied out here because the next Run() finalizes the statement they come
    // from.
    Score own{0, signedInName_, db.Integer(0), db.Text(1)};
    // Counts the rows that TopScores would sort before this one, so the two conditions must change
    // together. With 900, an earlier 700 and the player's own 700, two rows come first and the
    // rank is 3.
    if (!db.Run("SELECT COUNT(*) FROM leaderboard_scores WHERE board = ?1 AND tag = ?2 AND (score > ?3 OR "
                "(score = ?3 AND (reported < ?4 OR (reported = ?4 AND player < ?5))))",
                board, tag, own.score, own.reported, own.player) ||
        !db.Step())
        return std::nullopt;
    own.rank = static_cast<int>(db.Integer(0)) + 1;
    return own;
}

}  // namespace Engine
