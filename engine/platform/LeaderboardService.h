#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// A leaderboard service as the app sees it: activating it as the app's social service, signing the local
/// player in (a completion says whether that worked), reporting scores to a leaderboard (with a tag that
/// groups them, such as the game mode), showing the service's leaderboard view, and signing out.
/// Completions arrive on the main thread.
class LeaderboardService {
public:
    using Done = std::function<void(bool)>;

    virtual ~LeaderboardService() = default;
    virtual void Activate() = 0;
    virtual bool Activated() const = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The local player's name (the one a sign-in would use when no one is signed in).
    virtual std::string PlayerName() const = 0;
    virtual void Authenticate(Done done) = 0;
    virtual void ReportScore(int64_t score, const std::string& board, const std::string& tag, Done done) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void SignOut() = 0;

    /// The service of this launch, or null when none is installed.
    static LeaderboardService* Current() { return current_; }
    static void SetCurrent(LeaderboardService* service) { current_ = service; }

private:
    static inline LeaderboardService* current_ = nullptr;
};

}  // namespace Engine
