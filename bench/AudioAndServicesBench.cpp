// What the feedback and the platform services cost. The music's synthesis, deferred to a background thread of
// window runs, against the synthesis of every sound effect that a launch makes at start-up; and one score
// reported to the local leaderboard (its own connection to the preferences file) against one preference
// write to the same file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/synth/MusicSynth.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/platform/LocalLeaderboardService.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

nlohmann::json Load(const std::string& name) {
    auto loaded = Engine::AssetLoader::LoadJson(name);
    return loaded.Ok() ? nlohmann::json(loaded.Value()) : nlohmann::json::object();
}

void BM_SynthesiseSoundEffects(benchmark::State& state) {
    const nlohmann::json description = Load("sounds/sounds");
    for (auto _ : state) {
        Engine::SoundSynthResult sounds = Engine::SoundSynth::Generate(description);
        if (!sounds.Ok()) state.SkipWithError(sounds.error.c_str());
        benchmark::DoNotOptimize(sounds);
    }
}
BENCHMARK(BM_SynthesiseSoundEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state) {
    const nlohmann::json description = Load("sounds/music");
    float seconds = 0;
    for (auto _ : state) {
        Engine::MusicSynthResult music = Engine::MusicSynth::Generate(description);
        if (!music.Ok()) state.SkipWithError(music.error.c_str());
        seconds = music.clip.Seconds();
        benchmark::DoNotOptimize(music);
    }
    state.counters["seconds"] = seconds;
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

/// A preferences file of its own under the temporary folder, removed at the end.
struct ScratchStore {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tilvane-bench-services";
    std::unique_ptr<Engine::PreferencesStore> store;
    ScratchStore() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string error;
        store = Engine::PreferencesStore::Open(folder / "prefs.sqlite3", error);
    }
    ~ScratchStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_PreferenceWrite(benchmark::State& state) {
    ScratchStore scratch;
    int value = 0;
    for (auto _ : state)
        if (!scratch.store->SetInt("bestScore_Classic", ++value)) state.SkipWithError("write refused");
}
BENCHMARK(BM_PreferenceWrite)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardReport(benchmark::State& state) {
    ScratchStore scratch;
    Engine::LocalLeaderboardService service(scratch.store->File());
    service.SetPresenter({[](const std::string&) {}, nullptr});
    service.Activate();
    service.Authenticate(nullptr);
    service.AnswerSignIn(true);
    int64_t score = 0;
    for (auto _ : state)
        service.ReportScore(++score, "top", "Classic", [&state](bool ok) {
            if (!ok) state.SkipWithError("report refused");
        });
}
BENCHMARK(BM_LeaderboardReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
