#pragma once

namespace Engine {

/// Attack-decay-sustain-release loudness curve of a note held for `hold` seconds: rises to 1
/// over the attack, falls to the sustain level over the decay, stays there until the note is
/// let go and then falls to silence over the release, starting from wherever it had got to.
struct AdsrEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// The level (0..1) `t` seconds after the note starts.
    float LevelAt(float t, float hold) const;
    /// Seconds from the start until the envelope is silent again.
    float Length(float hold) const { return hold + release; }

private:
    float HeldLevel(float t) const;
};

}  // namespace Engine
