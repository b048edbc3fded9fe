#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LeaderboardService.h"

namespace Engine {

/// A leaderboard kept on this device, in tables of the preferences file beside the preferences (so it goes
/// wherever they go): each player's best score per leaderboard and tag, and the player signed in. Signing in
/// is local: the first time, the app asks the player (through the presenter) whether to sign in under the
/// local player name (the system's user name); afterwards the sign-in is silent until the player signs out.
/// Every statement binds its values, so no name or tag can change what a statement does.
class LocalLeaderboardService : public LeaderboardService {
public:
    struct Score {
        int rank = 0;
        std::string player;
        int64_t score = 0;
        /// When the score was reported (local date-time, ISO).
        std::string reported;
    };
    struct Presenter {
        /// Ask the player whether to sign in as `name`; the answer comes back through AnswerSignIn().
        std::function<void(const std::string& name)> askSignIn;
        /// Show the leaderboard view of `board`.
        std::function<void(const std::string& board)> show;
    };

    /// Scores shown of a leaderboard and tag.
    static constexpr int kMaxListed = 100;
    static constexpr size_t kMaxNameLength = 24;

    /// The launch's service when it is a local one, else null.
    static LocalLeaderboardService* Installed() {
        return dynamic_cast<LocalLeaderboardService*>(LeaderboardService::Current());
    }

    /// Keeps its tables in `file`; without one, in the preferences store's file at each use.
    explicit LocalLeaderboardService(std::filesystem::path file = {});

    void Activate() override { activated_ = true; }
    bool Activated() const override { return activated_; }
    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerName() const override;
    /// Silent when the player signed in before and has not signed out; otherwise asks the player. Fails when
    /// the service is not activated or nobody can be asked.
    void Authenticate(Done done) override;
    /// Keeps the player's best; fails when nobody is signed in, the score is negative or the file refuses.
    void ReportScore(int64_t score, const std::string& board, const std::string& tag, Done done) override;
    void ShowLeaderboard(const std::string& board) override;
    void SignOut() override;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    /// The player's answer to the sign-in question.
    void AnswerSignIn(bool accepted);
    bool SignInPending() const { return !pending_.empty(); }

    /// Each player's best of `board` and `tag`, best first (an equal score reported earlier ranks first).
    std::vector<Score> TopScores(const std::string& board, const std::string& tag,
                                 int limit = kMaxListed) const;
    /// The signed-in player's best with its rank, if any.
    std::optional<Score> PlayerScore(const std::string& board, const std::string& tag) const;

    /// The name sign-ins use instead of the system's (tests); "" goes back to the system's.
    void SetPlayerName(const std::string& name) { nameOverride_ = name; }
    /// The system user's name made safe to show: printable, at most kMaxNameLength letters; "Player" when
    /// there is none.
    static std::string SystemUserName();
    static std::string CleanName(const std::string& name);
    const std::string& LastError() const { return lastError_; }

private:
    std::filesystem::path File() const;
    void Finish(bool ok);

    std::filesystem::path file_;
    bool activated_ = false;
    bool authenticated_ = false;
    std::string signedInName_;
    std::string nameOverride_;
    std::vector<Done> pending_;
    Presenter presenter_;
    mutable std::string lastError_;
};

}  // namespace Engine
