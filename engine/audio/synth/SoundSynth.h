#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/AudioClipData.h"

namespace Engine {

/// Either every clip of a description or the first fault, naming the clip.
struct SoundSynthResult {
    std::vector<AudioClipData> clips;
    std::string error;

    bool Ok() const { return error.empty(); }
    /// The clip of that name, or null.
    const AudioClipData* Find(std::string_view name) const;
};

/// Turns a sound description (JSON) into mono 16-bit clips.
///
/// ```
/// { "sampleRate": 44100,
///   "clips": [ { "name": "button_click", "volume": 0.8, "voices": [ <voice>, ... ] } ] }
/// ```
/// A voice: "wave" ("sine" | "square" | "triangle" | "saw" | "noise"), "start" and "duration"
/// (seconds held; the release follows), pitch as "freq" (Hz) or "note" ("A4", "C#5", "Eb3"),
/// an optional sweep to "freqEnd" / "noteEnd" over the hold ("sweep": "exp" | "linear"),
/// envelope "attack", "decay", "sustain" (0..1), "release", "volume", "lowpass" (Hz) with an
/// optional "lowpassEnd", "duty" of a square, "seed" of the noise. "notes": [...] with
/// "step" (seconds) stands for one voice per note, each starting `step` after the one before.
/// Voices are summed; the clip is scaled by its "volume" and, when the sum would clip, scaled
/// down to stay clear of full scale. A clip lasts at most five seconds.
class SoundSynth {
public:
    static constexpr float MaxClipSeconds = 5.0f;

    static SoundSynthResult Generate(const nlohmann::json& description);
};

}  // namespace Engine
