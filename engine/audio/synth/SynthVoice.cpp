#include "engine/audio/synth/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

/// Sine of a phase in cycles (0..1) from a table with linear interpolation: error below 1e-6,
/// far under what 16-bit samples can show, at a fraction of the cost of std::sin.
double TableSine(double phase) {
    constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
        return t;
    }();
    const double at = phase * kSize;
    const int i = std::clamp(static_cast<int>(at), 0, kSize - 1);
    const double f = at - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

/// Smooths the jump of a saw or square wave over one sample, which removes most of the
/// aliasing that makes naive waves sound harsh.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

/// Two-pole low-pass (the usual biquad form, Q = 1/sqrt 2).
class LowPass {
public:
    void Tune(double cutoff, int sampleRate) {
        cutoff = std::clamp(cutoff, 10.0, sampleRate * 0.45);
        const double w = kTwoPi * cutoff / sampleRate;
        const double alpha = std::sin(w) / (2.0 * 0.7071067811865476);
        const double cosw = std::cos(w);
        const double a0 = 1.0 + alpha;
        b0_ = (1.0 - cosw) * 0.5 / a0;
        b1_ = (1.0 - cosw) / a0;
        b2_ = b0_;
        a1_ = -2.0 * cosw / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A value moving from one end to another as t goes from 0 to 1, evenly or in equal ratios.
class Sweep {
public:
    Sweep(double from, double to, bool exponential)
        : from_(from),
          to_(to > 0 ? to : from),
          ratio_(exponential && from > 0 && to > 0 ? std::log(to / from) : 0),
          exponential_(ratio_ != 0) {}
    double At(double t) const {
        return exponential_ ? from_ * std::exp(ratio_ * t) : from_ + (to_ - from_) * t;
    }

private:
    double from_, to_, ratio_;
    bool exponential_;
};

}  // namespace

void SynthVoice::MixInto(std::vector<float>& buffer, int sampleRate) const {
    if (sampleRate <= 0) return;
    const auto first = static_cast<long long>(std::llround(start * sampleRate));
    const auto count = static_cast<long long>(std::ceil(envelope.Length(duration) * sampleRate));
    const double rate = static_cast<double>(sampleRate);
    const double pulse = std::clamp<double>(duty, 0.05, 0.95);
    double phase = 0;
    uint32_t noise = seed ? seed : 0x9E3779B9u;
    const Sweep pitch(frequency, endFrequency, exponentialSweep);
    const Sweep cutoff(lowpass, endLowpass, true);
    LowPass filter;
    const bool filtered = lowpass > 0;
    if (filtered) filter.Tune(lowpass, sampleRate);
    for (long long i = 0; i < count; ++i) {
        const long long at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<long long>(buffer.size())) break;
        const double t = i / rate;
        const double progress = duration > 0 ? std::min(1.0, t / duration) : 1.0;
        const double step = std::min(0.5, pitch.At(progress) / rate);
        double s = 0;
        switch (wave) {
            case Waveform::Sine:
                s = TableSine(phase);
                break;
            case Waveform::Triangle:
                s = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            case Waveform::Saw:
                s = 2.0 * phase - 1.0 - PolyBlep(phase, step);
                break;
            case Waveform::Square: {
                s = phase < pulse ? 1.0 : -1.0;
                s += PolyBlep(phase, step);
                double fall = phase - pulse;
                if (fall < 0) fall += 1.0;
                s -= PolyBlep(fall, step);
                break;
            }
            case Waveform::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                s = noise / 2147483647.5 - 1.0;
                break;
        }
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        if (filtered) {
            // Retuning every few samples is smooth enough and keeps the cost low.
            if (endLowpass > 0 && i % 32 == 0) filter.Tune(cutoff.At(progress), sampleRate);
            s = filter.Process(s);
        }
        buffer[static_cast<size_t>(at)] +=
            static_cast<float>(s * volume * envelope.LevelAt(static_cast<float>(t), duration));
    }
}

}  // namespace Engine
