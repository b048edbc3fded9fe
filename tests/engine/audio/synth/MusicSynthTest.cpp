/*
 * Renders music descriptions to samples and judges the sound by measurement. The shipped song is
 * checked for length, loudness, evenness and a smooth loop point, and a tiny song shows that a
 * late release wraps round to the start. The last test breaks a valid description in one way at a
 * time and expects Check and Generate to report the same fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/synth/MusicSynth.h"

namespace EngineTests {
namespace {

using Engine::MusicSynth;
using nlohmann::json;

// A low rate keeps the shipped minute of music quick to render; what is checked does not depend on it.
constexpr int kTestRate = 8000;

json ShippedMusic() {
    std::ifstream file(std::string(TILVANE_SOURCE_ASSETS) + "/sounds/music.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, which the test
    // asserts on before using it.
    return json::parse(file, nullptr, false);
}

// Gives the level as a fraction of full scale, so 1 is the loudest. The range must not be empty,
// because its length is the divisor. Converting to double first keeps the squares exact and the
// sum from overflowing.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from)) / 32767.0;
}

TEST(MusicSynthTest, TheShippedLoopIsLongQuietEvenAndSeamless) {
    const json description = ShippedMusic();
    ASSERT_FALSE(description.is_discarded());
    ASSERT_EQ(MusicSynth::Check(description), "");
    const auto music = MusicSynth::Generate(description, kTestRate);
    ASSERT_TRUE(music.Ok()) << music.error;
    EXPECT_EQ(music.clip.name, "music_main");
    EXPECT_GE(music.clip.Seconds(), 30.0f);
    const auto& s = music.clip.samples;
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int{v}));
    // 31130 is 95 percent of the largest 16-bit value, 32767.
    EXPECT_LE(peak, 31130) << "headroom";
    // Bar by bar the level stays within 3 dB of the whole: no swell or burst to tire the ear.
    const double whole = Rms(s, 0, s.size());
    EXPECT_GT(whole, 0.03);
    EXPECT_LT(whole, 0.3);
    // Each chord fills one bar, so the number of chords divides the song into bars.
    const size_t bar = s.size() / description["chords"].size();
    // The last bar is left out of this comparison.
    for (size_t b = 0; b + 1 < description["chords"].size(); ++b) {
        const double level = Rms(s, b * bar, (b + 1) * bar);
        // 3 dB either way is a factor of about 1.41 in level.
        EXPECT_LT(std::abs(20 * std::log10(level / whole)), 3.0) << "bar " << b;
    }
    // The jump from the last sample back to the first is no bigger than a step inside the loop.
    int largestStep = 0;
    // The samples widen to int before the subtraction, so even a full swing does not overflow.
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST(MusicSynthTest, ANoteRingingPastTheEndIsHeardAtTheStart) {
    // At 120 a beat lasts 0.5 s and a bar 1 s. The note begins in the second bar at beat 1.5,
    // which is 1.75 s, and is held for half a beat up to the end at 2 s. Its 0.8 s release
    // therefore sounds over the first 0.8 s of the loop, leaving silence from 1 to 1.5 s.
    json song = json::parse(R"({"name": "tail", "tempo": 120, "beatsPerBar": 2, "chords": [["A4"], ["A4"]],
        "parts": [{"voice": {"wave": "sine", "attack": 0.01, "decay": 0.1, "sustain": 0.8, "release": 0.8},
                   "notes": [[1, 1.5, "A4", 0.5]]}]})");
    const auto music = MusicSynth::Generate(song, kTestRate);
    ASSERT_TRUE(music.Ok()) << music.error;
    EXPECT_EQ(music.clip.samples.size(), size_t(2 * kTestRate)) << "two bars of two beats at 120";
    EXPECT_GT(Rms(music.clip.samples, 0, kTestRate / 10), 0.05) << "the release continues at the start";
    EXPECT_LT(Rms(music.clip.samples, kTestRate, kTestRate + kTestRate / 2), 0.001) << "silence in between";
}

TEST(MusicSynthTest, FaultsNameTheFieldAndRenderNothing) {
    // This must be valid by itself, otherwise a fault below could come from the base and not from
    // the patch.
    const json good = json::parse(R"({"name": "m", "chords": [["C3", "E3"]],
        "parts": [{"voice": {"wave": "sine"}, "hits": [[0, 1, 1]]}]})");
    ASSERT_EQ(MusicSynth::Check(good), "");
    struct Case {
        const char* what;
        const char* patch;
        const char* fault;
    };
    const Case cases[] = {
        {"no name", R"({"name": ""})", "\"name\""},
        {"no chords", R"({"chords": []})", "\"chords\""},
        {"not a note", R"({"chords": [["C3", "H3"]]})", "\"H3\""},
        {"too long",
         R"({"tempo": 20, "chords": [["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"], ["C3"]]})",
         "lasts"},
        {"a pitch in the voice",
         R"({"parts": [{"voice": {"wave": "sine", "note": "C4"}, "hits": [[0, 1, 0]]}]})", "\"note\""},
        {"a hit and notes", R"({"parts": [{"voice": {}, "hits": [[0, 1, 0]], "notes": [[0, 0, "C4", 1]]}]})",
         "either"},
        {"a beat past the bar", R"({"parts": [{"voice": {}, "hits": [[9, 1, 0]]}]})", "beat"},
        {"a note past the end", R"({"parts": [{"voice": {}, "notes": [[3, 0, "C4", 1]]}]})", "bar"},
        {"out of hearing",
         R"({"parts": [{"voice": {}, "octave": 4, "hits": [[0, 1, "chord"]]}, {"voice": {}, "octave": -4, "hits": [[0, 1, 0]]}]})",
         "audible"},
        {"an unknown part field", R"({"parts": [{"voice": {}, "hits": [[0, 1, 0]], "swing": 1}]})",
         "\"swing\""},
        {"a bad voice field", R"({"parts": [{"voice": {"wave": "organ"}, "hits": [[0, 1, 0]]}]})",
         "\"wave\""},
    };
    for (const Case& c : cases) {
        json bad = good;
        // A merge patch replaces arrays whole and keeps the fields it does not mention. A patch
        // with "parts" thus swaps out every part, yet still has the name and the single bar of
        // chords, which is why a note in bar 3 lies past the end.
        bad.merge_patch(json::parse(c.patch));
        const std::string fault = MusicSynth::Check(bad);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        const auto rendered = MusicSynth::Generate(bad, kTestRate);
        // Generate must repeat the text from Check and return no samples, so a caller never gets
        // half a song.
        EXPECT_EQ(rendered.error, fault) << c.what;
        EXPECT_TRUE(rendered.clip.samples.empty()) << c.what;
    }
}

}  // namespace
}  // namespace EngineTests
