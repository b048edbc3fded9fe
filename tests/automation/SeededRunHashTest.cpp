// A seeded bot game per mode must end in the same state at every commit: any change of behaviour, wanted or
// not, changes the hash of its final dump and fails here loudly.
// After an intended change of behaviour, copy the new hashes this test prints on failure into kStoredHashes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "src/automation/Autoplayer.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using SeededRunHashTest = GameSceneFixture;

struct StoredRun {
    const char* mode;
    GameMode gameMode;
    uint64_t hash;
};

constexpr StoredRun kStoredHashes[] = {
    {"Classic", GameMode::Classic, 0x993c46228a9534feULL},
    {"Timed", GameMode::Timed, 0xd3180e6533fb8d3dULL},
    {"Blast", GameMode::Blast, 0x452108578fb3f84bULL},
    {"Advance", GameMode::Advance, 0x062148bb9ef2ce9aULL},
};

// Moves the bot makes before it ends its game: long enough to clear lines, refill, turn shapes, see bombs
// and the Timed clock at work, short enough for a Debug build.
constexpr int kMoves = 120;

// FNV-1a: the same on every machine and standard library, unlike std::hash.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

std::string Hex(uint64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%016llxULL", static_cast<unsigned long long>(v));
    return buffer;
}

TEST_F(SeededRunHashTest, EachModesSeededBotGameEndsInItsStoredState) {
    for (const StoredRun& run : kStoredHashes) {
        SCOPED_TRACE(run.mode);
        ASSERT_EQ(Launch(run.mode), "");
        Dump();  // sounds and vibrations left from before this launch are not this run's
        auto bot = std::make_shared<Autoplayer>(1, run.gameMode, kMoves);
        bot->Register(commands);
        bot->GameStarted();
        std::vector<Json> games = RunSource(Autoplayer::CreateLineSource(bot));
        ASSERT_EQ(error, "");
        ASSERT_EQ(games.size(), 1u);
        // The whole state, the game's report included; nothing in it depends on the wall clock.
        const std::string state = games[0].dump() + "\n" + Dump().dump();
        EXPECT_EQ(Hex(Fnv1a(state)), Hex(run.hash))
            << "the seeded " << run.mode << " game ended elsewhere; new hash " << Hex(Fnv1a(state))
            << "\nits final state: " << state;
    }
}

}  // namespace
}  // namespace Tilvane::Testing
