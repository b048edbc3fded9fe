/*
 * Feeds small JSON descriptions to SoundSynth::Generate and judges the outcome from the samples or
 * the error text. Tests of the sound itself build one clip through Make, then read loudness with
 * Peak and pitch with Crossings over windows of sample indices, where 44100 indices are one
 * second. Tests of refusals and damaged input call Generate directly, because Make counts a
 * refusal as a test failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/synth/SoundSynth.h"
#include "engine/audio/synth/SynthVoiceReader.h"

namespace EngineTests {
namespace {

using Engine::AudioClipData;
using Engine::SoundSynth;
using Engine::SynthVoiceReader;
using nlohmann::json;

AudioClipData Make(json voices, float volume = 1.0f, int sampleRate = 44100) {
    const json d = {{"sampleRate", sampleRate},
                    {"clips", {{{"name", "probe"}, {"volume", volume}, {"voices", voices}}}}};
    const auto result = SoundSynth::Generate(d);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.Ok() ? result.clips[0] : AudioClipData{};
}

// Looks at the half-open range [from, to). The end is cut to the clip's length, so the default
// reads to the last sample, and an empty range gives 0.
int Peak(const AudioClipData& clip, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, clip.samples.size()); ++i)
        peak = std::max(peak, std::abs(int{clip.samples[i]}));
    return peak;
}

// Counts sign changes between neighbouring samples, with zero taken as positive. A plain tone
// crosses twice per cycle, so the expected count is 2 × frequency × seconds: 880 for one second of
// A4.
int Crossings(const AudioClipData& clip, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < std::min(to, clip.samples.size()); ++i) {
        n += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    }
    return n;
}

// The first voice ends at 0.2 + 0.1 = 0.3 s and the second at 0.25 + 0.1 + 0.05 = 0.4 s, so the
// clip lasts 0.4 s, give or take one sample.
TEST(SoundSynthTest, LengthIsTheLastVoicesEndIncludingItsRelease) {
    const AudioClipData clip = Make({{{"note", "A4"}, {"duration", 0.2}, {"release", 0.1}},
                                     {{"freq", 300}, {"start", 0.25}, {"duration", 0.1}, {"release", 0.05}}});
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_NEAR(clip.Seconds(), 0.4f, 1.0f / 44100 + 1e-6f);
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_LT(std::abs(int{clip.samples.back()}), 50) << "the release fades to silence";
}

TEST(SoundSynthTest, PitchFollowsFrequencyNotesAndSweeps) {
    const AudioClipData steady =
        Make({{{"note", "A4"}, {"duration", 1.0}, {"attack", 0.001}, {"sustain", 1}}});
    EXPECT_NEAR(Crossings(steady, 0, 44100), 880, 4);
    const AudioClipData sweep = Make({{{"freq", 200}, {"freqEnd", 800}, {"duration", 1.0}, {"sustain", 1}}});
    // These windows are the first and last tenth of a second. In a sweep of constant ratio from
    // 200 to 800 Hz, the pitch in the middle of the first window is 200 × 4^0.05, about 1.07 times
    // the start, which gives 2 × 200 × 0.1 × 1.07 = 42.8 crossings. The last window mirrors this
    // with a factor of 0.93.
    const int early = Crossings(sweep, 0, 4410), late = Crossings(sweep, 44100 - 4410, 44100);
    EXPECT_NEAR(early, 2 * 200 * 0.1 * 1.07, 6) << "just above the start pitch";
    EXPECT_NEAR(late, 2 * 800 * 0.1 * 0.93, 12) << "just below the end pitch";
}

TEST(SoundSynthTest, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    for (const Case& c : {Case{"A4", 440}, Case{"C4", 261.626f}, Case{"C#5", 554.365f}, Case{"Eb3", 155.563f},
                          Case{"A0", 27.5f}, Case{"B-1", 15.434f}}) {
        const auto f = SynthVoiceReader::NoteFrequency(c.name);
        ASSERT_TRUE(f.has_value()) << c.name;
        EXPECT_NEAR(*f, c.hz, 0.01f) << c.name;
    }
    // A name needs a capital letter from A to G, an optional accidental and an octave, with
    // nothing after it. A missing octave, an octave of 10 and a trailing space are refused, while
    // the negative octave of "B-1" above is accepted.
    for (const char* bad : {"", "H2", "C", "C#", "a4", "C10", "C#x", "Cb4 "}) {
        EXPECT_FALSE(SynthVoiceReader::NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(SoundSynthTest, LoudMixesAreScaledDownNeverWrappedAndQuietOnesKeepTheirLevel) {
    json loud = json::array();
    // Twelve voices of volume 4 in a clip of volume 4 add up to a nominal 12 × 4 × 4 = 192 times
    // full scale. The peak must still land between 29490 and 31129, close under the 0.95 ceiling.
    for (int i = 0; i < 12; ++i)
        loud.push_back({{"wave", "square"}, {"freq", 110 * (i + 1)}, {"volume", 4}, {"duration", 0.2}});
    const AudioClipData clipped = Make(loud, 4.0f);
    EXPECT_LE(Peak(clipped), static_cast<int>(0.95f * 32767) + 1);
    EXPECT_GT(Peak(clipped), static_cast<int>(0.9f * 32767));
    const AudioClipData quiet =
        Make({{{"freq", 440}, {"volume", 0.25}, {"duration", 0.2}, {"sustain", 1}}}, 0.5f);
    EXPECT_NEAR(Peak(quiet), 0.125 * 32767, 0.01 * 32767) << "not normalised upwards";
}

TEST(SoundSynthTest, EnvelopeShapesTheLoudness) {
    const AudioClipData clip = Make({{{"freq", 1000},
                                      {"duration", 0.3},
                                      {"attack", 0.05},
                                      {"decay", 0.05},
                                      {"sustain", 0.25},
                                      {"release", 0.1},
                                      {"volume", 1}}});
    // The windows follow the voice's times at 44100 samples a second: the first 3.4 ms of the
    // attack, 45 to 59 ms around its end at 50 ms, 181 to 272 ms inside the sustain, and the last
    // 5 ms of the release. Changing a time in the voice means moving them.
    const int attackStart = Peak(clip, 0, 150);
    const int top = Peak(clip, 2000, 2600);
    const int sustain = Peak(clip, 8000, 12000);
    const int releaseEnd = Peak(clip, clip.samples.size() - 220);
    EXPECT_LT(attackStart, top / 8);
    EXPECT_NEAR(sustain, top * 0.25, top * 0.03);
    // A straight fade from a quarter of the top would still be at about 1.2 percent 5 ms before
    // the end, so this bound needs a release that curves below a straight line.
    EXPECT_LT(releaseEnd, top / 100);
}

TEST(SoundSynthTest, NoiseIsRepeatableAndTheLowPassTamesIt) {
    const json noise = {{"wave", "noise"}, {"duration", 0.2}, {"sustain", 1}, {"seed", 3}};
    const AudioClipData a = Make(json::array({noise})), b = Make(json::array({noise}));
    EXPECT_EQ(a.samples, b.samples);
    json other = noise;
    other["seed"] = 4;
    EXPECT_NE(Make(json::array({other})).samples, a.samples);
    json filtered = noise;
    filtered["lowpass"] = 500;
    // Divides the energy of the steps between samples by the energy of the samples themselves. The
    // ratio does not depend on loudness, so a filter that merely made the noise quieter would not
    // pass.
    auto roughness = [](const AudioClipData& c) {
        double diff = 0, level = 0;
        for (size_t i = 1; i < c.samples.size(); ++i) {
            diff += std::pow(c.samples[i] - c.samples[i - 1], 2.0);
            level += std::pow(c.samples[i], 2.0);
        }
        return diff / level;
    };
    EXPECT_LT(roughness(Make(json::array({filtered}))), roughness(a) / 20);
}

TEST(SoundSynthTest, NotesListStandsForAnArpeggio) {
    const AudioClipData clip = Make({{{"notes", {"C5", "E5", "G5"}},
                                      {"step", 0.1},
                                      {"duration", 0.05},
                                      {"decay", 0.01},
                                      {"sustain", 1},
                                      {"release", 0.01}}});
    // The notes start at 0, 0.1 and 0.2 s, and the last ends at 0.2 + 0.05 + 0.01 = 0.26 s. The
    // first is over at 0.06 s, which leaves the gap measured next, and the third holds its level
    // from shortly after 0.2 s to 0.25 s, where its pitch is counted.
    EXPECT_NEAR(clip.Seconds(), 0.26f, 0.001f);
    EXPECT_LT(Peak(clip, 0.07 * 44100, 0.095 * 44100), 100) << "silent between notes";
    EXPECT_NEAR(Crossings(clip, 0.205 * 44100, 0.245 * 44100), 2 * 783.99 * 0.04, 4)
        << "the third note is G5";
}

TEST(SoundSynthTest, FaultsNameTheClipAndTheField) {
    struct Case {
        const char* what;
        json description;
        const char* expected;
    };
    auto clip = [](json voice) {
        return json{{"clips", {{{"name", "chime"}, {"voices", {std::move(voice)}}}}}};
    };
    // Neighbouring cases separate faults that look alike. A voice of 2 s starting at 4 s has an
    // acceptable duration but makes the clip too long, while a duration of 60 breaks the field's
    // own range. At a sample rate of 8000 a frequency of 5000 is above half the rate, 4000, and so
    // out of range. The text "440" in "freq" is answered as a bad note name.
    const Case cases[] = {
        {"not an object", json::array(), "must be a JSON object"},
        {"missing name", {{"clips", {{{"voices", {{{"freq", 440}}}}}}}}, "clip #0: missing \"name\""},
        {"no voices",
         {{"clips", {{{"name", "chime"}, {"voices", json::array()}}}}},
         "clip \"chime\": \"voices\""},
        {"too long", clip({{"freq", 440}, {"start", 4}, {"duration", 2}}), "clip \"chime\": lasts"},
        {"duration beyond bound", clip({{"freq", 440}, {"duration", 60}}),
         "voice 0: \"duration\" must be from"},
        {"unknown wave", clip({{"wave", "organ"}, {"freq", 440}}), "voice 0: \"wave\" must be"},
        {"above nyquist",
         json{{"sampleRate", 8000}, {"clips", {{{"name", "chime"}, {"voices", {{{"freq", 5000}}}}}}}},
         "\"freq\" must be from 20 Hz"},
        {"bad note", clip({{"note", "Q4"}}), "\"Q4\" is not a note"},
        {"no pitch", clip({{"wave", "sine"}}), "missing \"freq\" or \"note\""},
        {"two pitches", clip({{"freq", 440}, {"note", "A4"}}), "one of"},
        {"unknown field", clip({{"freq", 440}, {"volum", 1}}), "unknown field \"volum\""},
        {"negative volume", clip({{"freq", 440}, {"volume", -1}}), "\"volume\" must be from"},
        {"nan-like text", clip({{"freq", "440"}}), "not a note"},
        {"bad rate", json{{"sampleRate", 100}, {"clips", json::array()}}, "\"sampleRate\""},
        {"duplicate",
         json{{"clips",
               {{{"name", "a"}, {"voices", {{{"freq", 440}}}}},
                {{"name", "a"}, {"voices", {{{"freq", 440}}}}}}}},
         "clip \"a\": the name is used twice"},
    };
    for (const Case& c : cases) {
        const auto result = SoundSynth::Generate(c.description);
        EXPECT_FALSE(result.Ok()) << c.what;
        // One fault empties the whole result: in the duplicate case the first "a" is valid, yet no
        // clip comes back.
        EXPECT_TRUE(result.clips.empty()) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
}

// Every field of a valid description replaced by values of every other type: each run ends
// with clips or a message.
TEST(SoundSynthTest, AnyValueInAnyFieldGivesAResultNotACrash) {
    const json base = {{"sampleRate", 22050},
                       {"clips",
                        {{{"name", "zap"},
                          {"volume", 0.8},
                          {"voices",
                           {{{"wave", "square"},
                             {"freq", 300},
                             {"freqEnd", 900},
                             {"duration", 0.05},
                             {"lowpass", 3000},
                             {"lowpassEnd", 500},
                             {"duty", 0.3}},
                            {{"wave", "noise"},
                             {"notes", {"C4", "E4"}},
                             {"step", 0.02},
                             {"seed", 9},
                             {"release", 0.01}}}}}}}};
    ASSERT_TRUE(SoundSynth::Generate(base).Ok()) << SoundSynth::Generate(base).error;
    const json odd[] = {nullptr, "x", "A4", -1, 0, 1e9, 0.5, json::array(), json::object(), true};
    // Flattening gives one JSON pointer per leaf, such as "/clips/0/voices/1/notes/0", so 16
    // fields meet 10 values in 160 runs. A fresh copy of the base each time keeps it to one
    // damaged field per run.
    const json flat = base.flatten();
    for (auto it = flat.begin(); it != flat.end(); ++it) {
        const json::json_pointer field(it.key());
        for (const json& value : odd) {
            json mutated = base;
            mutated[field] = value;
            const auto result = SoundSynth::Generate(mutated);
            if (result.Ok()) {
                for (const auto& clip : result.clips) EXPECT_LE(clip.Seconds(), SoundSynth::MaxClipSeconds);
            } else if (it.key().rfind("/clips/0/", 0) == 0 && it.key() != "/clips/0/name") {
                // The sample rate belongs to no clip, and a replaced name is no longer "zap", so
                // the condition leaves both out of this check.
                EXPECT_NE(result.error.find("clip \"zap\": "), std::string::npos)
                    << it.key() << ": " << result.error;
            }
        }
    }
}

TEST(SoundSynthTest, DescriptionsTooLongToSynthesiseAreRefused) {
    json clips = json::array();
    // Each clip lasts 4.95 s and has its own name, so what is refused is the sum: 100 × 4.95 s ×
    // 96000 is about 47.5 million samples.
    for (int i = 0; i < 100; ++i) {
        clips.push_back({{"name", "drone" + std::to_string(i)},
                         {"voices", {{{"freq", 100}, {"duration", 4.9}, {"release", 0.05}}}}});
    }
    const auto result = SoundSynth::Generate({{"sampleRate", 96000}, {"clips", clips}});
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("too much sound"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace EngineTests
