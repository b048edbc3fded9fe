#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/synth/AudioClipData.h"

namespace Engine {

/// Either the rendered loop or the first fault of its description.
struct MusicSynthResult {
    AudioClipData clip;
    std::string error;
    bool Ok() const { return error.empty(); }
};

/// Turns a music description (JSON) into one seamless mono loop: bars of a tempo, a chord per bar, and
/// parts that play chord tones in a rhythm or notes of their own, each with a voice of SoundSynth's kind.
///
/// ```
/// { "name": "music_main", "sampleRate": 44100, "tempo": 72, "beatsPerBar": 4, "volume": 0.6,
///   "chords": [["C3", "G3", "B3", "E4"], ...],                  // one per bar; the loop is this long
///   "parts": [
///     {"voice": {"wave": "triangle", "attack": 0.9, ...},     // SoundSynth's voice fields, no pitch
///      "octave": 0, "bars": [0, 16],                          // transposition; the bars it plays in
///      "hits": [[0, 4, "chord"], [2, 1, 0, 0.5]]},            // [beat, beats, chord tone or "chord", level]
///     {"voice": {...}, "notes": [[8, 0, "E5", 1.5, 0.8]]}]}   // [bar, beat, note, beats, level]
/// ```
/// A chord tone past the chord's last wraps into the octave above. Notes still sounding at the end of the
/// loop continue at its start, so it repeats without a seam. The loop is scaled by "volume" and kept clear
/// of full scale.
class MusicSynth {
public:
    static constexpr float MaxSeconds = 120.0f;

    /// `sampleRate` > 0 replaces the description's (a quick rendering for tests).
    static MusicSynthResult Generate(const nlohmann::json& description, int sampleRate = 0);
    /// The fault Generate would report, found without rendering anything; "" for a sound description.
    static std::string Check(const nlohmann::json& description);
};

}  // namespace Engine
