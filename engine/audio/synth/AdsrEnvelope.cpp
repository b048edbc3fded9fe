#include "engine/audio/synth/AdsrEnvelope.h"

namespace Engine {

float AdsrEnvelope::HeldLevel(float t) const {
    if (t < attack) return attack > 0 ? t / attack : 1.0f;
    t -= attack;
    if (t < decay) {
        // Falls fast at first and then settles, as a struck or plucked note does.
        const float left = 1.0f - t / decay;
        return sustain + (1.0f - sustain) * left * left;
    }
    return sustain;
}

float AdsrEnvelope::LevelAt(float t, float hold) const {
    if (t < 0) return 0.0f;
    if (t < hold) return HeldLevel(t);
    if (release <= 0 || t >= hold + release) return 0.0f;
    const float fall = 1.0f - (t - hold) / release;
    // A squared fall sounds like a natural fade rather than a ramp.
    return HeldLevel(hold) * fall * fall;
}

}  // namespace Engine
