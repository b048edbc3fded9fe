#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/synth/AdsrEnvelope.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// One note of a generated sound: an oscillator with an optional pitch sweep, shaped by an
/// envelope and an optional low-pass filter (itself optionally sweeping).
struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float start = 0;               ///< seconds from the start of the clip
    float duration = 0.1f;         ///< seconds the note is held; the release follows
    float frequency = 440;         ///< Hz at the start
    float endFrequency = 0;        ///< Hz at the end of the hold; 0 keeps the pitch
    bool exponentialSweep = true;  ///< sweeps evenly in pitch rather than in Hz
    AdsrEnvelope envelope;
    float volume = 0.5f;
    float lowpass = 0;     ///< cut-off in Hz; 0 leaves the sound unfiltered
    float endLowpass = 0;  ///< cut-off at the end of the note; 0 keeps it
    float duty = 0.5f;     ///< share of a square wave's period spent high
    uint32_t seed = 1;     ///< noise generator seed: the same seed gives the same sound

    /// Seconds from the start of the clip until this voice is silent.
    float End() const { return start + envelope.Length(duration); }
    /// Adds the voice into a mono buffer of `sampleRate` samples per second, growing nothing:
    /// samples past the end of the buffer are dropped.
    void MixInto(std::vector<float>& buffer, int sampleRate) const;
};

}  // namespace Engine
