#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/SynthVoice.h"

namespace Engine {

/// A fault in a sound description; thrown while reading and turned into an error text by
/// SoundSynth.
class SoundDescriptionError : public std::runtime_error {
public:
    explicit SoundDescriptionError(const std::string& message) : std::runtime_error(message) {}
};

/// Reads the voices of a clip description (see SoundSynth for the format). A voice entry
/// with "notes" stands for one voice per note.
class SynthVoiceReader {
public:
    explicit SynthVoiceReader(int sampleRate) : sampleRate_(sampleRate) {}

    /// The voices one entry stands for; throws SoundDescriptionError naming the field.
    std::vector<SynthVoice> Read(const nlohmann::json& entry) const;
    /// Frequency in Hz of a note name such as "A4", "C#5" or "Eb3"; nothing when not a note.
    static std::optional<float> NoteFrequency(std::string_view name);

private:
    float Number(const nlohmann::json& j, const char* key, float fallback, float low, float high) const;
    float Frequency(const nlohmann::json& value, const std::string& what) const;

    int sampleRate_;
};

}  // namespace Engine
