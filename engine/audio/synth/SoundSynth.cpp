/*
 * Turns a JSON sound description into 16-bit clips in two passes. Generate walks the clip list and
 * has ReadClip check each entry and expand it into a plan of voices; once the whole list has
 * passed, Render mixes each plan into samples. One Budget is shared by the ReadClip calls, so its
 * limits apply to the description as a whole. Faults are thrown from wherever they are found and
 * caught in Generate, which puts a label for the current clip in front of the message.
 */
#include "engine/audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/synth/SynthVoiceReader.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr size_t kMaxClips = 256;
constexpr size_t kMaxVoices = 256;
constexpr float kHeadroom = 0.95f;  // peak level a clip may reach, of full scale
// Bounds on a whole description: samples kept, and samples rendered summed over voices. The
// game's own sounds use a few percent of each.
constexpr double kMaxSamples = 20.0e6;
constexpr double kMaxVoiceSamples = 60.0e6;

// Running totals that ReadClip adds to clip by clip. The two differ when voices overlap: ten
// voices that all span the same second at 44100 Hz keep 44,100 samples but cost 441,000 to render.
struct Budget {
    double samples = 0;
    double voiceSamples = 0;
};

[[noreturn]] void Fail(const std::string& message) { throw SoundDescriptionError(message); }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

int ReadSampleRate(const json& description) {
    const json* v = Field(description, "sampleRate");
    if (!v) return 44100;
    // The range is tested on the wide integer before narrowing to int. A rate written as 44100.0
    // parses as floating point and is refused.
    if (!v->is_number_integer() || v->get<long long>() < 8000 || v->get<long long>() > 96000) {
        Fail("\"sampleRate\" must be a whole number from 8000 to 96000");
    }
    return static_cast<int>(v->get<long long>());
}

/// A clip as read, before any sample is rendered.
struct ClipPlan {
    std::string name;
    float volume = 1.0f;
    float seconds = 0;
    std::vector<SynthVoice> voices;
};

ClipPlan ReadClip(const std::string& name, const json& clip, int sampleRate, Budget& budget) {
    for (auto it = clip.begin(); it != clip.end(); ++it) {
        if (it.key() != "name" && it.key() != "volume" && it.key() != "voices") {
            Fail("unknown field \"" + it.key() + "\"");
        }
    }
    ClipPlan plan;
    plan.name = name;
    if (const json* v = Field(clip, "volume")) {
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0 ||
            v->get<double>() > 4) {
            Fail("\"volume\" must be a number from 0 to 4");
        }
        plan.volume = v->get<float>();
    }
    const json* entries = Field(clip, "voices");
    if (!entries || !entries->is_array() || entries->empty()) Fail("\"voices\" must be a non-empty list");
    const SynthVoiceReader reader(sampleRate);
    for (size_t i = 0; i < entries->size(); ++i) {
        try {
            for (SynthVoice& v : reader.Read((*entries)[i])) plan.voices.push_back(v);
        } catch (const SoundDescriptionError& e) {
            Fail("voice " + std::to_string(i) + ": " + e.what());
        }
        // Tested after each entry because one entry with "notes" can add many voices at once.
        if (plan.voices.size() > kMaxVoices) Fail("more than " + std::to_string(kMaxVoices) + " voices");
    }
    // The clip lasts until the voice that falls silent last, which need not be the last one
    // listed.
    for (const SynthVoice& v : plan.voices) plan.seconds = std::max(plan.seconds, v.End());
    if (plan.seconds > SoundSynth::MaxClipSeconds) {
        Fail("lasts " + std::to_string(plan.seconds) + " s, more than the " +
             std::to_string(static_cast<int>(SoundSynth::MaxClipSeconds)) + " s a clip may");
    }
    if (std::ceil(plan.seconds * sampleRate) < 1) Fail("is silent: every voice has zero length");
    // Same expression as the buffer size in Render, so the budget counts exactly the samples that
    // will be kept.
    budget.samples += std::ceil(plan.seconds * sampleRate);
    for (const SynthVoice& v : plan.voices) budget.voiceSamples += (v.End() - v.start) * sampleRate;
    // At 44100 Hz a full five-second clip takes 220,500 samples, so the 91st such clip fails here
    // although the clip count alone would allow it.
    if (budget.samples > kMaxSamples || budget.voiceSamples > kMaxVoiceSamples) {
        Fail("too much sound to synthesise (the clips together are too long)");
    }
    return plan;
}

AudioClipData Render(const ClipPlan& plan, int sampleRate) {
    std::vector<float> mix(static_cast<size_t>(std::ceil(plan.seconds * sampleRate)), 0.0f);
    for (const SynthVoice& v : plan.voices) v.MixInto(mix, sampleRate);
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    float gain = plan.volume;
    // With a peak of 2.0 and a volume of 0.8 the result would reach 1.6, so the gain drops to 0.95
    // / 2.0 = 0.475. A silent mix has peak 0 and never gets to the division.
    if (peak * gain > kHeadroom) gain = kHeadroom / peak;
    AudioClipData out{plan.name, sampleRate, {}};
    out.samples.reserve(mix.size());
    for (float s : mix) {
        // Scaling by 32767 on both sides keeps the range symmetric; -32768 is never produced.
        const float scaled = std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f;
        out.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
    }
    return out;
}

}  // namespace

const AudioClipData* SoundSynthResult::Find(std::string_view name) const {
    // The returned pointer refers into clips, so it is valid only while this result lives and the
    // vector is unchanged.
    for (const auto& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

SoundSynthResult SoundSynth::Generate(const json& description) {
    SoundSynthResult result;
    // Declared outside the try block because the handler needs it to say what was being read.
    std::string label = "sound description";
    try {
        if (!description.is_object()) Fail("must be a JSON object");
        const int sampleRate = ReadSampleRate(description);
        const json* clips = Field(description, "clips");
        if (!clips || !clips->is_array()) Fail("\"clips\" must be a list");
        if (clips->size() > kMaxClips) Fail("more than " + std::to_string(kMaxClips) + " clips");
        // Every clip is read and checked before any is rendered, so a faulty or oversized
        // description costs no synthesis time.
        std::set<std::string> names;
        Budget budget;
        std::vector<ClipPlan> plans;
        for (size_t i = 0; i < clips->size(); ++i) {
            const json& clip = (*clips)[i];
            // The index identifies the clip until its name is known to be usable.
            label = "clip #" + std::to_string(i);
            if (!clip.is_object()) Fail("must be an object");
            const json* name = Field(clip, "name");
            if (!name) Fail("missing \"name\"");
            if (!name->is_string() || name->get<std::string>().empty())
                Fail("\"name\" must be a non-empty text");
            label = "clip \"" + name->get<std::string>() + "\"";
            if (!names.insert(name->get<std::string>()).second) Fail("the name is used twice");
            plans.push_back(ReadClip(name->get<std::string>(), clip, sampleRate, budget));
        }
        // A failure while rendering, such as running out of memory, must not be blamed on the last
        // clip read.
        label = "sound description";
        for (const ClipPlan& plan : plans) result.clips.push_back(Render(plan, sampleRate));
    } catch (const std::exception& e) {
        // Description faults, and out of memory, end as a message rather than a crash.
        result.clips.clear();
        result.error = label + ": " + e.what();
    }
    return result;
}

}  // namespace Engine
