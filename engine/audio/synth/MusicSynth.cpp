/*
 * A description is first checked and flattened into a list of timed voices, which are then mixed,
 * folded into the length of the loop and scaled to 16-bit samples. The song is read before the
 * parts, because its tempo, bar length and chords give the notes their times and pitches. Readers
 * report a fault by throwing; a part adds its index on the way up, and Check and Generate turn the
 * exception into an error text. Check runs the same readers but stops before mixing.
 */
#include "engine/audio/synth/MusicSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SynthVoiceReader.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr float kHeadroom = 0.95f;
constexpr size_t kMaxBars = 128, kMaxChordTones = 8, kMaxParts = 32, kMaxHits = 64, kMaxNotes = 1024;
// Seconds of sound summed over every note: bounds the synthesis time of a description.
constexpr double kMaxVoiceSeconds = 4000;

// Being noreturn, it lets callers use a value straight after testing it, as Note does with its
// optional.
[[noreturn]] void Fail(const std::string& message) { throw SoundDescriptionError(message); }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

double Number(const json& j, const char* key, double fallback, double low, double high) {
    const json* v = Field(j, key);
    if (!v) return fallback;
    // The type is tested before the value is fetched, since get<double>() throws its own error on
    // text. Both bounds are allowed. Only an absent field takes the fallback: one that is present
    // but null fails here.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < low ||
        v->get<double>() > high)
        Fail("\"" + std::string(key) + "\" must be a number from " + std::to_string(low) + " to " +
             std::to_string(high));
    return v->get<double>();
}

double Element(const json& entry, size_t i, const char* what, double low, double high) {
    // The size test must come first, because indexing a const array past its end is undefined.
    if (entry.size() <= i || !entry[i].is_number() || !std::isfinite(entry[i].get<double>()) ||
        entry[i].get<double>() < low || entry[i].get<double>() > high)
        Fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
             std::to_string(high));
    return entry[i].get<double>();
}

float Note(const json& value) {
    std::optional<float> f;
    // A value that isn't text leaves the optional empty, so it fails with the same message as an
    // unknown note name.
    if (value.is_string()) f = SynthVoiceReader::NoteFrequency(value.get<std::string>());
    if (!f)
        Fail("\"" + (value.is_string() ? value.get<std::string>() : value.dump()) +
             "\" is not a note such as \"C4\"");
    return *f;
}

struct Song {
    std::string name;
    int sampleRate = 44100;
    double tempo = 72;
    int beatsPerBar = 4;
    float volume = 1;
    std::vector<std::vector<float>> chords;
    double Beat() const { return 60.0 / tempo; }
    // 16 bars of 4 beats at tempo 72 last 16 * 4 * 60 / 72, about 53.3 s.
    double Seconds() const { return chords.size() * beatsPerBar * Beat(); }
};

Song ReadSong(const json& d, int sampleRate) {
    if (!d.is_object()) Fail("must be a JSON object");
    Song song;
    const json* name = Field(d, "name");
    if (!name || !name->is_string() || name->get<std::string>().empty())
        Fail("\"name\" must be a non-empty text");
    song.name = name->get<std::string>();
    // A positive argument wins and the description's field is then not read at all. Check passes
    // 0, so it works with the description's own rate.
    song.sampleRate =
        sampleRate > 0 ? sampleRate : static_cast<int>(Number(d, "sampleRate", 44100, 8000, 96000));
    song.tempo = Number(d, "tempo", 72, 20, 300);
    song.beatsPerBar = static_cast<int>(Number(d, "beatsPerBar", 4, 1, 16));
    song.volume = static_cast<float>(Number(d, "volume", 1, 0, 4));
    const json* chords = Field(d, "chords");
    if (!chords || !chords->is_array() || chords->empty() || chords->size() > kMaxBars)
        Fail("\"chords\" must list 1 to " + std::to_string(kMaxBars) + " bars");
    for (size_t bar = 0; bar < chords->size(); ++bar) {
        const json& chord = (*chords)[bar];
        if (!chord.is_array() || chord.empty() || chord.size() > kMaxChordTones)
            Fail("the chord of bar " + std::to_string(bar) + " must list 1 to " +
                 std::to_string(kMaxChordTones) + " notes");
        std::vector<float> tones;
        for (const json& tone : chord) tones.push_back(Note(tone));
        song.chords.push_back(std::move(tones));
    }
    // The separate limits don't bound the length enough: 128 bars of 16 beats at tempo 20 would
    // last 6144 s.
    if (song.Seconds() > MusicSynth::MaxSeconds)
        Fail("lasts " + std::to_string(song.Seconds()) + " s, more than " +
             std::to_string(static_cast<int>(MusicSynth::MaxSeconds)) + " s");
    return song;
}

SynthVoice ReadVoice(const json& part, int sampleRate) {
    const json* voice = Field(part, "voice");
    if (!voice || !voice->is_object()) Fail("\"voice\" must be an object");
    // Pitch and timing are set per note by AddNote, so giving them in the voice is refused rather
    // than silently overwritten.
    for (const char* key : {"freq", "note", "notes", "noteEnd", "freqEnd", "start", "duration", "step"})
        if (Field(*voice, key)) Fail("the voice's \"" + std::string(key) + "\" comes from the part's notes");
    json pitched = *voice;
    pitched["freq"] = 440;
    return SynthVoiceReader(sampleRate).Read(pitched).front();
}

/// Adds one note of `voice` to the list, checked against the song's range.
void AddNote(std::vector<SynthVoice>& notes, SynthVoice voice, const Song& song, double start, double beats,
             float frequency, double level) {
    // The upper limit is half the sample rate, 22050 Hz at 44100, so a note accepted at one rate
    // can be refused at a lower one.
    if (frequency < 20 || frequency >= song.sampleRate * 0.5f) Fail("a note is outside the audible range");
    voice.start = static_cast<float>(start);
    voice.duration = static_cast<float>(beats * song.Beat());
    voice.frequency = frequency;
    // Scales the part's own volume. The voice is a copy, so levels don't build up from one note to
    // the next.
    voice.volume *= static_cast<float>(level);
    notes.push_back(voice);
}

void ReadHits(const json& hits, const json& part, const SynthVoice& voice, const Song& song,
              std::vector<SynthVoice>& notes) {
    // A frequency factor: -1 gives 0.5 and 2 gives 4. Fractions are accepted and shift by less
    // than an octave.
    const double octave = std::pow(2.0, Number(part, "octave", 0, -4, 4));
    size_t from = 0, to = song.chords.size();
    if (const json* bars = Field(part, "bars")) {
        if (!bars->is_array() || bars->size() != 2) Fail("\"bars\" must be [first, end]");
        from = static_cast<size_t>(Element(*bars, 0, "the first bar", 0, double(song.chords.size())));
        // The end bar is excluded and can't come before the first; [4, 4] plays nothing.
        to = static_cast<size_t>(Element(*bars, 1, "the end bar", double(from), double(song.chords.size())));
    }
    if (!hits.is_array() || hits.empty() || hits.size() > kMaxHits)
        Fail("\"hits\" must list 1 to " + std::to_string(kMaxHits) + " hits");
    for (size_t bar = from; bar < to; ++bar) {
        const std::vector<float>& chord = song.chords[bar];
        for (const json& hit : hits) {
            if (!hit.is_array() || hit.size() < 3 || hit.size() > 4)
                Fail("a hit is [beat, beats, tone, level]");
            const double beat = Element(hit, 0, "a hit's beat", 0, song.beatsPerBar);
            const double beats = Element(hit, 1, "a hit's length", 0, 64);
            const double level = hit.size() > 3 ? Element(hit, 3, "a hit's level", 0, 4) : 1.0;
            // Bar 2, beat 1.5 with 4 beats per bar at tempo 72 starts at 9.5 * 60 / 72, about 7.92
            // s.
            const double start = (bar * song.beatsPerBar + beat) * song.Beat();
            // Comparing a number with text is simply false, so numeric tones go on to the code
            // below, where any other text is refused.
            if (hit[2] == "chord") {
                for (float tone : chord)
                    AddNote(notes, voice, song, start, beats, float(tone * octave), level);
                continue;
            }
            const auto tone = static_cast<size_t>(Element(hit, 2, "a hit's chord tone", 0, 31));
            // In a chord of three, tone 7 is index 1 raised two octaves: 7 % 3 = 1 and 7 / 3 = 2,
            // so its frequency is multiplied by 4.
            const double wrapped = chord[tone % chord.size()] * std::pow(2.0, double(tone / chord.size()));
            AddNote(notes, voice, song, start, beats, float(wrapped * octave), level);
        }
    }
}

void ReadMelody(const json& melody, const json& part, const SynthVoice& voice, const Song& song,
                std::vector<SynthVoice>& notes) {
    const double octave = std::pow(2.0, Number(part, "octave", 0, -4, 4));
    if (!melody.is_array() || melody.empty() || melody.size() > kMaxNotes)
        Fail("\"notes\" must list 1 to " + std::to_string(kMaxNotes) + " notes");
    for (const json& note : melody) {
        if (!note.is_array() || note.size() < 4 || note.size() > 5)
            Fail("a note is [bar, beat, note, beats, level]");
        // Bars count from 0. ReadSong refuses an empty chord list, so the subtraction can't wrap
        // around.
        const double bar = Element(note, 0, "a note's bar", 0, double(song.chords.size() - 1));
        const double beat = Element(note, 1, "a note's beat", 0, song.beatsPerBar);
        const double beats = Element(note, 3, "a note's length", 0, 64);
        const double level = note.size() > 4 ? Element(note, 4, "a note's level", 0, 4) : 1.0;
        // A fraction in the bar number is dropped; the position inside the bar comes from the beat
        // alone. A beat equal to beatsPerBar lands on the start of the next bar.
        const double start = (std::floor(bar) * song.beatsPerBar + beat) * song.Beat();
        AddNote(notes, voice, song, start, beats, float(Note(note[2]) * octave), level);
    }
}

std::vector<SynthVoice> ReadParts(const json& d, const Song& song) {
    const json* parts = Field(d, "parts");
    if (!parts || !parts->is_array() || parts->empty() || parts->size() > kMaxParts)
        Fail("\"parts\" must list 1 to " + std::to_string(kMaxParts) + " parts");
    std::vector<SynthVoice> notes;
    for (size_t i = 0; i < parts->size(); ++i) {
        const json& part = (*parts)[i];
        try {
            if (!part.is_object()) Fail("must be an object");
            // An unknown key is a fault, so a misspelt field can't go unnoticed. Keys that begin
            // with "//" pass and can serve as remarks.
            for (auto it = part.begin(); it != part.end(); ++it)
                if (it.key() != "voice" && it.key() != "octave" && it.key() != "bars" && it.key() != "hits" &&
                    it.key() != "notes" && it.key().rfind("//", 0) != 0)
                    Fail("unknown field \"" + it.key() + "\"");
            const SynthVoice voice = ReadVoice(part, song.sampleRate);
            const json* hits = Field(part, "hits");
            const json* melody = Field(part, "notes");
            // Equal answers mean both or neither are present, and each of those is refused.
            if ((hits != nullptr) == (melody != nullptr)) Fail("a part has either \"hits\" or \"notes\"");
            if (hits) ReadHits(*hits, part, voice, song, notes);
            if (melody) ReadMelody(*melody, part, voice, song, notes);
        } catch (const SoundDescriptionError& e) {
            // Throws again with the part's index, counted from 0, in front of the message.
            Fail("part " + std::to_string(i) + ": " + e.what());
        }
    }
    // Each tone of a chord counts separately, so many overlapping notes can pass this limit even
    // in a short loop. Testing here stops the work before mixing, and lets Check find it as well.
    double voiceSeconds = 0;
    for (const SynthVoice& v : notes) voiceSeconds += v.End() - v.start;
    if (voiceSeconds > kMaxVoiceSeconds) Fail("too much sound to synthesise (too many or too long notes)");
    return notes;
}

}  // namespace

std::string MusicSynth::Check(const json& description) {
    try {
        ReadParts(description, ReadSong(description, 0));
    } catch (const std::exception& e) {
        return std::string("music: ") + e.what();
    }
    return {};
}

MusicSynthResult MusicSynth::Generate(const json& description, int sampleRate) {
    MusicSynthResult result;
    try {
        const Song song = ReadSong(description, sampleRate);
        const std::vector<SynthVoice> notes = ReadParts(description, song);
        // At 44100 samples per second, 16 bars of 4 beats at tempo 72 give 2352000 samples.
        const auto loop = static_cast<size_t>(std::llround(song.Seconds() * song.sampleRate));
        float end = 0;
        for (const SynthVoice& v : notes) end = std::max(end, v.End());
        // Sized for the loop or the last note's end, whichever is later, so tails are mixed in
        // full before they are folded back.
        std::vector<float> mix(std::max(loop, static_cast<size_t>(std::ceil(end * song.sampleRate))) + 1,
                               0.0f);
        for (const SynthVoice& v : notes) v.MixInto(mix, song.sampleRate);
        // What rings past the end of the loop is heard again at its start.
        for (size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
        // Cut only after folding, when the tail has already been added to the start.
        mix.resize(loop);
        float peak = 0;
        for (float s : mix) peak = std::max(peak, std::fabs(s));
        float gain = song.volume;
        // Volume applies as given unless the scaled peak would pass the headroom: a peak of 2 at
        // volume 0.6 would reach 1.2, so the gain becomes 0.475. Quiet mixes aren't raised, and a
        // silent one never reaches the division.
        if (peak * gain > kHeadroom) gain = kHeadroom / peak;
        result.clip.name = song.name;
        result.clip.sampleRate = song.sampleRate;
        result.clip.samples.reserve(mix.size());
        for (float s : mix)
            result.clip.samples.push_back(
                static_cast<int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f)));
    } catch (const std::exception& e) {
        // Drops a partly filled clip, so a failed result carries only its error.
        result = {};
        result.error = std::string("music: ") + e.what();
    }
    return result;
}

}  // namespace Engine
