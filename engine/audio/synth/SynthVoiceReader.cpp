/*
 * Turns one voice entry of a clip into SynthVoice values, checking each field on the way. Read
 * refuses unknown keys, fills a single template voice through Number and Frequency, and returns
 * either that voice or one copy per element of "notes". The sample rate given at construction sets
 * the ceiling for pitches and cut-offs, at half its value. Faults are thrown as
 * SoundDescriptionError without saying which entry they belong to; the caller adds that.
 */
#include "engine/audio/synth/SynthVoiceReader.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using nlohmann::json;

constexpr size_t kMaxNotes = 64;
// Bounds each time field by itself. A start of 4 with a duration of 4 passes here; the total
// length is checked once the clip's voices are known.
constexpr float kMaxSeconds = 5.0f;

[[noreturn]] void Fail(const std::string& message) { throw SoundDescriptionError(message); }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// A key that Read looks up must also be listed here, or an entry using it is refused as unknown
// before the lookup.
constexpr std::string_view kKeys[] = {"wave",    "start",   "duration", "freq",    "note",
                                      "freqEnd", "noteEnd", "sweep",    "attack",  "decay",
                                      "sustain", "release", "volume",   "lowpass", "lowpassEnd",
                                      "duty",    "seed",    "notes",    "step"};

Waveform ReadWave(const json* value) {
    if (!value) return Waveform::Sine;
    static constexpr std::pair<std::string_view, Waveform> waves[] = {{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}};
    // A value that is not a string ends in the same message as an unknown name.
    if (value->is_string()) {
        for (const auto& [name, wave] : waves) {
            if (value->get<std::string>() == name) return wave;
        }
    }
    Fail("\"wave\" must be \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\"");
}

}  // namespace

std::optional<float> SynthVoiceReader::NoteFrequency(std::string_view name) {
    // Counted from C, because the octave number changes at C and not at A.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The shortest form is like "A4", the longest like "C#-1".
    if (name.size() < 2 || name.size() > 4) return std::nullopt;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = semitones[letter - 'A'];
    size_t i = 1;
    // An accidental may leave the octave: "Cb4" gives semitone -1 and so number 59, the same as
    // "B3".
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    if (i >= name.size()) return std::nullopt;
    bool negative = false;
    if (name[i] == '-') negative = true, ++i;
    // Exactly one octave digit must remain and end the name, so "A10" is not a note.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (name[i] - '0');
    // For "C#5" this is (5 + 1) * 12 + 1 = 73, four semitones above A4 at 69, which gives about
    // 554.4 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

float SynthVoiceReader::Number(const json& j, const char* key, float fallback, float low, float high) const {
    const json* v = Field(j, key);
    // The fallback is returned without a range check; low and high apply only to values present in
    // the description.
    if (!v) return fallback;
    if (!v->is_number()) Fail(Quoted(key) + " must be a number");
    const double x = v->get<double>();
    if (!std::isfinite(x) || x < low || x > high) {
        Fail(Quoted(key) + " must be from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<float>(x);
}

float SynthVoiceReader::Frequency(const json& value, const std::string& what) const {
    // A pitch at or above half the sample rate cannot be represented. At 8000 Hz the limit is
    // 4000, so "C8" (about 4186 Hz) is out of range.
    const float nyquist = sampleRate_ * 0.5f;
    // The type of the value decides, not the key, so "freq" also accepts a note name and "note" a
    // number.
    if (value.is_string()) {
        const auto f = NoteFrequency(value.get<std::string>());
        if (!f)
            Fail(what + " " + Quoted(value.get<std::string>()) + " is not a note such as \"A4\" or \"C#5\"");
        if (*f < 20.0f || *f >= nyquist)
            Fail(what + " " + Quoted(value.get<std::string>()) + " is out of range");
        return *f;
    }
    if (!value.is_number()) Fail(what + " must be a frequency in Hz or a note name");
    const double f = value.get<double>();
    if (!std::isfinite(f) || f < 20.0 || f >= nyquist) {
        Fail(what + " must be from 20 Hz to below " + std::to_string(static_cast<int>(nyquist)) + " Hz");
    }
    return static_cast<float>(f);
}

std::vector<SynthVoice> SynthVoiceReader::Read(const json& entry) const {
    if (!entry.is_object()) Fail("a voice must be an object");
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys)) {
            Fail("unknown field " + Quoted(it.key()));
        }
    }
    SynthVoice v;
    v.wave = ReadWave(Field(entry, "wave"));
    v.start = Number(entry, "start", 0.0f, 0.0f, kMaxSeconds);
    v.duration = Number(entry, "duration", 0.1f, 0.0f, kMaxSeconds);
    // Each envelope default below is read from the fresh envelope before being overwritten.
    AdsrEnvelope& e = v.envelope;
    // A one-millisecond floor on attack and release keeps every note free of clicks.
    e.attack = std::max(0.001f, Number(entry, "attack", e.attack, 0.0f, kMaxSeconds));
    e.decay = Number(entry, "decay", e.decay, 0.0f, kMaxSeconds);
    e.sustain = Number(entry, "sustain", e.sustain, 0.0f, 1.0f);
    e.release = std::max(0.001f, Number(entry, "release", e.release, 0.0f, kMaxSeconds));
    v.volume = Number(entry, "volume", v.volume, 0.0f, 4.0f);
    v.duty = Number(entry, "duty", v.duty, 0.05f, 0.95f);
    v.seed = static_cast<uint32_t>(Number(entry, "seed", 1.0f, 0.0f, 1.0e9f));
    const float nyquist = sampleRate_ * 0.5f;
    v.lowpass = Number(entry, "lowpass", 0.0f, 0.0f, nyquist);
    v.endLowpass = Number(entry, "lowpassEnd", 0.0f, 0.0f, nyquist);
    if (v.endLowpass > 0 && v.lowpass <= 0) Fail("\"lowpassEnd\" needs \"lowpass\"");
    if (const json* sweep = Field(entry, "sweep")) {
        if (*sweep == "linear")
            v.exponentialSweep = false;
        else if (*sweep != "exp")
            Fail("\"sweep\" must be \"exp\" or \"linear\"");
    }
    const json* freq = Field(entry, "freq");
    const json* note = Field(entry, "note");
    const json* notes = Field(entry, "notes");
    // Each key present counts as 1, so two or more fail. Having none is judged further down, where
    // it depends on the wave.
    if ((freq != nullptr) + (note != nullptr) + (notes != nullptr) > 1) {
        Fail("a voice takes one of \"freq\", \"note\" and \"notes\"");
    }
    // Both keys write the same field; the check after them refuses an entry with both, so their
    // order does not matter.
    if (const json* end = Field(entry, "freqEnd")) v.endFrequency = Frequency(*end, Quoted("freqEnd"));
    if (const json* end = Field(entry, "noteEnd")) v.endFrequency = Frequency(*end, Quoted("noteEnd"));
    if (Field(entry, "freqEnd") && Field(entry, "noteEnd"))
        Fail("a voice takes \"freqEnd\" or \"noteEnd\", not both");
    // Noise may go without a pitch because its samples do not depend on the phase. With "notes"
    // the pitch is set on each copy instead.
    if (freq)
        v.frequency = Frequency(*freq, Quoted("freq"));
    else if (note)
        v.frequency = Frequency(*note, Quoted("note"));
    else if (!notes && v.wave != Waveform::Noise)
        Fail("missing \"freq\" or \"note\"");
    if (!notes) {
        if (Field(entry, "step")) Fail("\"step\" needs \"notes\"");
        return {v};
    }
    // An arpeggio: one voice per note, each `step` seconds after the one before.
    if (!notes->is_array() || notes->empty() || notes->size() > kMaxNotes) {
        Fail("\"notes\" must list 1 to " + std::to_string(kMaxNotes) + " notes");
    }
    // By default a note starts when the hold of the previous one ends, so its attack overlaps that
    // release. A step of 0 makes a chord.
    const float step = Number(entry, "step", v.duration, 0.0f, kMaxSeconds);
    std::vector<SynthVoice> voices;
    for (size_t i = 0; i < notes->size(); ++i) {
        // The copy carries over everything else, including the end of a sweep: all notes glide to
        // the same "freqEnd".
        SynthVoice n = v;
        n.frequency = Frequency((*notes)[i], "note " + std::to_string(i));
        // With start 0.5 and step 0.1, three notes begin at 0.5, 0.6 and 0.7 seconds.
        n.start = v.start + step * static_cast<float>(i);
        // Different seeds keep noise notes from repeating the same run of samples.
        n.seed = v.seed + static_cast<uint32_t>(i);
        voices.push_back(n);
    }
    return voices;
}

}  // namespace Engine
