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

[[noreturn]] void Fail(const std::string& message) { throw SoundDescriptionError(message); }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

int ReadSampleRate(const json& description) {
    const json* v = Field(description, "sampleRate");
    if (!v) return 44100;
    if (!v->is_number_integer() || v->get<long long>() < 8000 || v->get<long long>() > 96000) {
        Fail("\"sampleRate\" must be a whole number from 8000 to 96000");
    }
    return static_cast<int>(v->get<long long>());
}

AudioClipData MakeClip(const std::string& name, const json& clip, int sampleRate) {
    for (auto it = clip.begin(); it != clip.end(); ++it) {
        if (it.key() != "name" && it.key() != "volume" && it.key() != "voices") {
            Fail("unknown field \"" + it.key() + "\"");
        }
    }
    float volume = 1.0f;
    if (const json* v = Field(clip, "volume")) {
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0 ||
            v->get<double>() > 4) {
            Fail("\"volume\" must be a number from 0 to 4");
        }
        volume = v->get<float>();
    }
    const json* entries = Field(clip, "voices");
    if (!entries || !entries->is_array() || entries->empty()) Fail("\"voices\" must be a non-empty list");
    const SynthVoiceReader reader(sampleRate);
    std::vector<SynthVoice> voices;
    for (size_t i = 0; i < entries->size(); ++i) {
        try {
            for (SynthVoice& v : reader.Read((*entries)[i])) voices.push_back(v);
        } catch (const SoundDescriptionError& e) {
            Fail("voice " + std::to_string(i) + ": " + e.what());
        }
        if (voices.size() > kMaxVoices) Fail("more than " + std::to_string(kMaxVoices) + " voices");
    }
    float seconds = 0;
    for (const SynthVoice& v : voices) seconds = std::max(seconds, v.End());
    if (seconds > SoundSynth::MaxClipSeconds) {
        Fail("lasts " + std::to_string(seconds) + " s, more than the " +
             std::to_string(static_cast<int>(SoundSynth::MaxClipSeconds)) + " s a clip may");
    }
    std::vector<float> mix(static_cast<size_t>(std::ceil(seconds * sampleRate)), 0.0f);
    if (mix.empty()) Fail("is silent: every voice has zero length");
    for (const SynthVoice& v : voices) v.MixInto(mix, sampleRate);
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    float gain = volume;
    if (peak * gain > kHeadroom) gain = kHeadroom / peak;
    AudioClipData out{name, sampleRate, {}};
    out.samples.reserve(mix.size());
    for (float s : mix) {
        const float scaled = std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f;
        out.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
    }
    return out;
}

}  // namespace

const AudioClipData* SoundSynthResult::Find(std::string_view name) const {
    for (const auto& c : clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

SoundSynthResult SoundSynth::Generate(const json& description) {
    SoundSynthResult result;
    std::string label = "sound description";
    try {
        if (!description.is_object()) Fail("must be a JSON object");
        const int sampleRate = ReadSampleRate(description);
        const json* clips = Field(description, "clips");
        if (!clips || !clips->is_array()) Fail("\"clips\" must be a list");
        if (clips->size() > kMaxClips) Fail("more than " + std::to_string(kMaxClips) + " clips");
        std::set<std::string> names;
        for (size_t i = 0; i < clips->size(); ++i) {
            const json& clip = (*clips)[i];
            label = "clip #" + std::to_string(i);
            if (!clip.is_object()) Fail("must be an object");
            const json* name = Field(clip, "name");
            if (!name) Fail("missing \"name\"");
            if (!name->is_string() || name->get<std::string>().empty())
                Fail("\"name\" must be a non-empty text");
            label = "clip \"" + name->get<std::string>() + "\"";
            if (!names.insert(name->get<std::string>()).second) Fail("the name is used twice");
            result.clips.push_back(MakeClip(name->get<std::string>(), clip, sampleRate));
        }
    } catch (const std::exception& e) {
        // Description faults, and out of memory, end as a message rather than a crash.
        result.clips.clear();
        result.error = label + ": " + e.what();
    }
    return result;
}

}  // namespace Engine
