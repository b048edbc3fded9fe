/*
 * Checks the leaderboard that keeps its sign-in and scores in the player's preferences file. The
 * fixture opens the preferences in a temporary folder, freezes the clock and records each sign-in
 * question. Every service made over that file acts as another start of the app, so what one stores
 * the next one finds. A service must be activated, and a player signed in, before scores can be
 * reported.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

#include "engine/platform/Clock.h"
#include "engine/platform/LocalLeaderboardService.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Engine {
namespace {

constexpr const char* kBoard = "top";

// The service over a real preferences file of a temporary folder, with a presenter that records the
// questions and answers them as the test says.
class LocalLeaderboardServiceTest : public ::testing::Test {
protected:
    // Opens the preferences file before any service uses it, and fixes the time so that report
    // dates can be compared exactly.
    void SetUp() override {
        std::string error;
        store = PreferencesStore::Open(file, error);
        ASSERT_TRUE(store) << error;
        Clock::SetFollowsRealClock(false);
        Clock::Set(*DateTime::ParseIso("2024-05-01T12:00:00"));
    }
    void TearDown() override { Clock::SetFollowsRealClock(true); }

    // The presenter only notes the name it is asked about, and the test answers later through
    // AnswerSignIn. It captures the fixture, so the service must not outlive the test.
    std::unique_ptr<LocalLeaderboardService> Service(const std::string& player = "Ada") {
        auto service = std::make_unique<LocalLeaderboardService>(file);
        service->SetPlayerName(player);
        service->SetPresenter({[this](const std::string& name) { asked.push_back(name); }, nullptr});
        service->Activate();
        return service;
    }
    /// Authenticates, answering the question (if one comes) with `accept`; the completion's result.
    std::optional<bool> SignIn(LocalLeaderboardService& service, bool accept) {
        // Stays empty if the completion never runs, which tells no answer apart from a refusal.
        std::optional<bool> result;
        service.Authenticate([&](bool ok) { result = ok; });
        if (service.SignInPending()) service.AnswerSignIn(accept);
        return result;
    }
    // False means either refused or not yet completed. The callback writes to a local variable, so
    // this relies on ReportScore finishing it before returning.
    bool Report(LocalLeaderboardService& service, int64_t score, const std::string& tag = "Classic") {
        bool ok = false;
        service.ReportScore(score, kBoard, tag, [&](bool done) { ok = done; });
        return ok;
    }

    // The order of these members matters: file is built from folder, and on destruction the store
    // closes before the folder goes.
    EngineTests::TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite3";
    std::unique_ptr<PreferencesStore> store;
    std::vector<std::string> asked;
};

TEST_F(LocalLeaderboardServiceTest, TheFirstSignInAsksThePlayerAndLaterOnesAreSilentUntilSignOut) {
    auto service = Service();
    // A refusal is not remembered, so the next attempt asks again.
    EXPECT_EQ(SignIn(*service, false), false) << "declined";
    EXPECT_FALSE(service->IsAuthenticated());
    EXPECT_EQ(SignIn(*service, true), true);
    EXPECT_EQ(asked, (std::vector<std::string>{"Ada", "Ada"}));
    EXPECT_TRUE(service->IsAuthenticated());

    // Another start of the app on the same file.
    auto next = Service();
    // Answering with false proves the silence: had a question come, the result would have been
    // false.
    EXPECT_EQ(SignIn(*next, false), true) << "silent";
    EXPECT_EQ(asked.size(), 2u);
    // Signing out also clears what the file remembers, so the next service has to ask.
    next->SignOut();
    EXPECT_FALSE(next->IsAuthenticated());
    auto after = Service();
    EXPECT_EQ(SignIn(*after, false), false) << "asked again after signing out";
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(LocalLeaderboardServiceTest, NothingIsAskedOrKeptBeforeActivationOrWithoutSomeoneToAsk) {
    // Built by hand, since the helper would already activate it and give it a presenter.
    LocalLeaderboardService service(file);
    std::optional<bool> result;
    service.Authenticate([&](bool ok) { result = ok; });
    EXPECT_EQ(result, false) << "not activated";
    service.Activate();
    service.Authenticate([&](bool ok) { result = ok; });
    EXPECT_EQ(result, false) << "no presenter to ask";
    EXPECT_FALSE(Report(service, 10)) << "nobody is signed in";
}

TEST_F(LocalLeaderboardServiceTest, AskingTwiceWhileTheQuestionIsOpenAsksOnceAndAnswersBoth) {
    auto service = Service();
    int answers = 0;
    // Adds 1 only for a successful answer, so a total of 2 means both callers were told yes.
    service->Authenticate([&](bool ok) { answers += ok; });
    service->Authenticate([&](bool ok) { answers += ok; });
    EXPECT_EQ(asked.size(), 1u);
    service->AnswerSignIn(true);
    EXPECT_EQ(answers, 2);
}

TEST_F(LocalLeaderboardServiceTest, EachPlayerKeepsTheBestPerTagAndTheListRanksThem) {
    auto bea = Service("Bea");
    ASSERT_EQ(SignIn(*bea, true), true);
    EXPECT_TRUE(Report(*bea, 900));
    // The sign-in is remembered in the shared file, so Bea has to leave before Ada's service
    // starts.
    bea->SignOut();
    auto ada = Service("Ada");
    ASSERT_EQ(SignIn(*ada, true), true);
    EXPECT_TRUE(Report(*ada, 1200));
    EXPECT_TRUE(Report(*ada, 700)) << "a lower score is taken and changes nothing";
    EXPECT_TRUE(Report(*ada, 800, "Timed"));
    // Negative scores and empty tags are refused outright, unlike a lower score, which is accepted
    // without effect.
    EXPECT_FALSE(Report(*ada, -5));
    EXPECT_FALSE(Report(*ada, 5, ""));

    auto classic = ada->TopScores(kBoard, "Classic");
    ASSERT_EQ(classic.size(), 2u);
    EXPECT_EQ(classic[0].player, "Ada");
    EXPECT_EQ(classic[0].score, 1200);
    EXPECT_EQ(classic[0].reported, "2024-05-01T12:00:00");
    EXPECT_EQ(classic[1].player, "Bea");
    EXPECT_EQ(classic[1].rank, 2);
    ASSERT_EQ(ada->TopScores(kBoard, "Timed").size(), 1u);
    EXPECT_TRUE(ada->TopScores(kBoard, "Blast").empty());
    // The third argument limits how many rows come back.
    EXPECT_EQ(ada->TopScores(kBoard, "Classic", 1).size(), 1u);

    auto own = ada->PlayerScore(kBoard, "Classic");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->rank, 1);
    // An equal score reported later ranks below.
    ada->SignOut();
    auto cid = Service("Cid");
    ASSERT_EQ(SignIn(*cid, true), true);
    // One minute later than Ada's 1200, so the tie is settled by time: Ada stays first, Cid is
    // second and Bea's 900 moves to third.
    Clock::Advance(60);
    EXPECT_TRUE(Report(*cid, 1200));
    EXPECT_EQ(cid->PlayerScore(kBoard, "Classic")->rank, 2);
    EXPECT_EQ(cid->TopScores(kBoard, "Classic")[2].player, "Bea");
}

TEST_F(LocalLeaderboardServiceTest, ScoresLiveBesideThePreferencesAndTheFileStillOpensAsThem) {
    auto service = Service();
    ASSERT_EQ(SignIn(*service, true), true);
    ASSERT_TRUE(Report(*service, 1500));
    ASSERT_TRUE(store->SetInt("bestScore_Classic", 1500));
    // Both users of the file are closed first, so the checks below see only what reached the disk.
    store.reset();
    service.reset();
    std::string error;
    store = PreferencesStore::Open(file, error);
    ASSERT_TRUE(store) << "the leaderboard's tables beside the preferences: " << error;
    EXPECT_EQ(store->GetInt("bestScore_Classic"), 1500);
    EXPECT_EQ(store->All().size(), 1u) << "the scores are not preference keys";
    // Nobody signs in on this service: reading the list does not need it.
    auto again = Service();
    EXPECT_EQ(again->TopScores(kBoard, "Classic").at(0).score, 1500);
}

TEST_F(LocalLeaderboardServiceTest, NamesAreShownCleanAndStrangeRowsAreLeftOut) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    // Punctuation and control characters are dropped, runs of spaces become one, and a name with
    // nothing left becomes "Player". The third name is also cut, to 24 characters, in the middle
    // of "leaderboard".
    const Case cases[] = {
        {"ada", "ada"},
        {"  Ada   Lovelace ", "Ada Lovelace"},
        {"Robert'); DROP TABLE leaderboard_scores;--", "Robert DROP TABLE leader"},
        {"\x1b[31mred", "31mred"},
        {"", "Player"},
        {"%%%", "Player"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalLeaderboardService::CleanName(c.raw), c.shown) << c.raw;
    EXPECT_LE(LocalLeaderboardService::CleanName(std::string(100, 'x')).size(),
              LocalLeaderboardService::kMaxNameLength);

    auto service = Service();
    ASSERT_EQ(SignIn(*service, true), true);
    ASSERT_TRUE(Report(*service, 10));
    // A second connection writes rows that the service itself would not produce, to test how it
    // reads them.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite lets an ordinary numeric column hold text, so the row with 'lots' is stored and has
    // to be filtered out when read.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO leaderboard_scores VALUES ('top', 'Classic', 'Eve', 'lots', '2024');"
                           "INSERT INTO leaderboard_scores VALUES ('top', 'Classic', 'Mal<b>', 99, '2024');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto scores = service->TopScores(kBoard, "Classic");
    ASSERT_EQ(scores.size(), 2u) << "a score that is not a number is left out";
    // Names are cleaned on reading too, so "Mal<b>" becomes "Malb"; its 99 ranks above the 10
    // reported before.
    EXPECT_EQ(scores[0].player, "Malb");
}

}  // namespace
}  // namespace Engine
