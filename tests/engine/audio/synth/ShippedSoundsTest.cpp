/*
 * Reads the shipped sound description from the source tree, synthesises its clips and measures the
 * 16-bit samples that come out. Shipped() turns a missing or unparsable file into a failed result,
 * so both tests assert Ok() before they look up a clip. The first test then checks length,
 * loudness and edges clip by clip; the second compares neighbours within a family of clips.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/audio/synth/SoundSynth.h"

namespace EngineTests {
namespace {

using Engine::SoundSynth;

Engine::SoundSynthResult Shipped() {
    std::ifstream file(std::string(TILVANE_SOURCE_ASSETS) + "/sounds/sounds.json");
    if (!file) return {{}, "assets/sounds/sounds.json is missing"};
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next line turns into an error text.
    const auto description = nlohmann::json::parse(file, nullptr, false);
    if (description.is_discarded()) return {{}, "assets/sounds/sounds.json is not valid JSON"};
    return SoundSynth::Generate(description);
}

TEST(ShippedSoundsTest, EveryClipTheGamePlaysIsShortCleanAndClickFree) {
    const auto sounds = Shipped();
    ASSERT_TRUE(sounds.Ok()) << sounds.error;
    for (const char* name : {"button_click", "shape_pick", "shape_place", "shape_reset", "line_break_1",
                             "line_break_2", "line_break_3", "line_break_4", "gems_added", "score_chord", "gems_counter",
                             "game_over", "rescue", "bomb_tick", "bomb_blast", "timer_tick", "reward", "combo_2",
                             "combo_3", "combo_4"}) {
        const auto* clip = sounds.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Seconds(), 0.01f) << name;
        EXPECT_LT(clip->Seconds(), 2.0f) << name;
        int peak = 0;
        for (int16_t s : clip->samples) peak = std::max(peak, std::abs(int{s}));
        // The peak must lie above 6553, a fifth of full scale, and at or below 31130, about 95
        // percent of it.
        EXPECT_GT(peak, 32767 / 5) << name << " is audible";
        EXPECT_LE(peak, 31130) << name << " keeps headroom";
        EXPECT_LT(std::abs(int{clip->samples.front()}), 300) << name << " starts without a click";
        EXPECT_LT(std::abs(int{clip->samples.back()}), 300) << name << " ends without a click";
    }
}

// A bigger clear, and a longer combo, sounds bigger: longer and with more energy.
TEST(ShippedSoundsTest, LineBreaksAndCombosGrowWithTheirSize) {
    const auto sounds = Shipped();
    ASSERT_TRUE(sounds.Ok()) << sounds.error;
    const std::vector<std::vector<const char*>> families = {
        {"line_break_1", "line_break_2", "line_break_3", "line_break_4"}, {"combo_2", "combo_3", "combo_4"}};
    for (const auto& family : families) {
        // Starting from zero lets the first clip pass if it has sound at all; each later one must
        // strictly beat its predecessor, so equal neighbours fail.
        float seconds = 0;
        double energy = 0;
        for (const char* name : family) {
            const auto* clip = sounds.Find(name);
            ASSERT_NE(clip, nullptr) << name;
            double e = 0;
            // A sum, not a mean, so extra length raises the energy as well as extra loudness.
            for (int16_t s : clip->samples) e += double(s) * double(s);
            EXPECT_GT(clip->Seconds(), seconds) << name;
            EXPECT_GT(e, energy) << name;
            seconds = clip->Seconds();
            energy = e;
        }
    }
}

}  // namespace
}  // namespace EngineTests
