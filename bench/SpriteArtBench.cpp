// Start-up cost of the generated art: painting the shared sprite set (icons and utility sprites), against
// which each theme's sprite set is measured in the same run; and reading all of "UIThemeSettings" with
// every theme's art, as a launch does once.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetLoader.h"
#include "engine/render/art/SpriteArt.h"
#include "src/themes/ThemeAssets.h"

namespace {

using Json = nlohmann::ordered_json;

Json Load(const std::string& name) {
    auto loaded = Engine::AssetLoader::LoadJson(name);
    return loaded.Ok() ? loaded.Value() : Json::object();
}

/// The shared themed set with one theme's palette and templates, as the theme reader composes it.
nlohmann::json ThemeDescription(const std::string& theme) {
    Json description = Load(Tilvane::ThemeAssets::kArtAsset);
    const Json file = Load(theme);
    description["vars"] = file["art"]["vars"];
    if (file["art"].contains("templates"))
        for (auto it = file["art"]["templates"].begin(); it != file["art"]["templates"].end(); ++it)
            description["templates"][it.key()] = *it;
    return nlohmann::json(description);
}

void Paint(benchmark::State& state, const nlohmann::json& description) {
    size_t sprites = 0;
    for (auto _ : state) {
        Engine::SpriteArtResult art = Engine::SpriteArt::Generate(description);
        if (!art.Ok()) state.SkipWithError(art.error.c_str());
        sprites = art.sprites.size();
        benchmark::DoNotOptimize(art);
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}

void BM_SharedSprites(benchmark::State& state) { Paint(state, nlohmann::json(Load("art/sprites"))); }
BENCHMARK(BM_SharedSprites)->Unit(benchmark::kMillisecond);

void BM_ThemeSprites(benchmark::State& state, const char* theme) { Paint(state, ThemeDescription(theme)); }
BENCHMARK_CAPTURE(BM_ThemeSprites, Midnight, "UIThemes/DefaultTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThemeSprites, Daylight, "UIThemes/Daylight")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThemeSprites, Sunset, "UIThemes/Sunset")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThemeSprites, Neon, "UIThemes/Neon")->Unit(benchmark::kMillisecond);

void BM_AllThemesAtLaunch(benchmark::State& state) {
    for (auto _ : state) {
        Tilvane::ThemeAssets::Forget();
        auto settings = Tilvane::ThemeAssets::LoadSettings();
        if (!settings.Ok()) state.SkipWithError(settings.error.c_str());
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_AllThemesAtLaunch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
