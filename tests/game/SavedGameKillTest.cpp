#include <gtest/gtest.h>

#include <future>
#include <random>

#include "engine/prefs/PreferencesStore.h"
#include "src/game/ProgressDataJson.h"
#include "tests/app/TilvaneProcess.h"

namespace Tilvane {
namespace {

using Json = nlohmann::json;

struct KillOutcome {
    std::string fault;  // "" when the continued game is the one saved last
    bool saved = false;
};

/// Kills a bot's game of `mode` after `life` and checks what the next launch continues.
KillOutcome KillAndContinue(const std::string& mode, std::chrono::milliseconds life) {
    EngineTests::TempFolder home;
    const std::string data = (home / "data").string();
    AppTests::ProcessResult bot = AppTests::RunTilvane(
        {"--headless", "--data-dir", data, "--autoplay", "1000", "--mode", mode}, "", home, {}, life);
    if (bot.exitCode != -1) return {"the bot ended by itself before the kill: " + bot.err, false};

    std::string error;
    auto store = Engine::PreferencesStore::Open(std::filesystem::path(data) / "prefs.sqlite3", error);
    if (!store) return {"the store does not open after the kill: " + error, false};
    const std::string key = "gameProgress_" + mode;
    const bool saved = store->HasKey(key);
    std::optional<ProgressData> record;
    if (saved) {
        record = ProgressDataJson::Read(store->GetString(key), error);
        if (!record) return {"the saved game does not read back: " + error, true};
    }
    store.reset();

    AppTests::ProcessResult next =
        AppTests::RunTilvane({"--headless", "--data-dir", data, "--mode", mode}, "dump\n", home);
    if (next.exitCode != 0 || next.Lines().empty()) return {"the next launch failed: " + next.err, saved};
    if (!next.err.empty()) return {"the next launch complained: " + next.err, saved};
    const Json dump = next.Lines().front();
    if (!record) {
        for (const Json& row : dump["gridData"])
            if (row.get<std::string>().find("False") != std::string::npos)
                return {"a board without a save", false};
        return {};
    }
    Json bombs = Json::array();
    for (const BombInfo& b : record->allBombInfo)
        bombs.push_back({{"rowId", b.rowId}, {"columnId", b.columnId}, {"remainCounter", b.remainCounter}});
    if (dump["gridData"] != Json(record->gridData)) return {"the board is not the saved one", true};
    if (dump["bombs"] != bombs) return {"the bombs are not the saved ones", true};
    if (dump["score"] != record->score || dump["linesCompleted"] != record->totalLinesCompleted ||
        dump["rescueDone"] != record->rescueDone)
        return {"the counts are not the saved ones", true};
    if (mode == "Timed" && dump["timer"] != record->remainingTimer)
        return {"the clock is not the saved one", true};
    return {{}, true};
}

// A kill can come at any moment of a game, also in the middle of a write: the store stays whole and the next
// launch continues exactly the game of the last save, never a mix of two.
TEST(SavedGameKillTest, AGameKilledAtRandomMomentsContinuesAsItWasLastSaved) {
    if (AppTests::TilvaneBinary().empty()) GTEST_SKIP() << "TILVANE_BINARY is not set (run through ctest)";
    const std::vector<std::string> modes = {"Classic", "Timed", "Blast", "Advance"};
    // Past the start-up, timed here since it differs from build to build, then into the bot's game.
    EngineTests::TempFolder probe;
    const auto before = std::chrono::steady_clock::now();
    AppTests::RunTilvane({"--headless", "--data-dir", (probe / "data").string(), "--mode", "Classic"}, "", probe);
    const int startup = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count());
    std::mt19937 random(2024);
    // Twice the start-up: launches side by side on a busy machine start more slowly than the probe.
    std::uniform_int_distribution<int> life(2 * startup + 100, 2 * startup + 1600);
    constexpr int kKills = 50;
    constexpr int kAtOnce = 5;
    int saved = 0;
    for (int first = 0; first < kKills; first += kAtOnce) {
        std::vector<std::future<KillOutcome>> runs;
        for (int i = first; i < first + kAtOnce; ++i)
            runs.push_back(std::async(std::launch::async, KillAndContinue, modes[static_cast<size_t>(i) % 4],
                                      std::chrono::milliseconds(life(random))));
        for (size_t i = 0; i < runs.size(); ++i) {
            KillOutcome outcome = runs[i].get();
            EXPECT_EQ(outcome.fault, "") << "kill " << first + static_cast<int>(i);
            saved += outcome.saved;
        }
    }
    EXPECT_GT(saved, kKills / 4) << "kills should mostly find a saved game to continue";
    RecordProperty("killsWithASavedGame", saved);
}

}  // namespace
}  // namespace Tilvane
