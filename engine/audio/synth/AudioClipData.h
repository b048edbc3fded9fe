#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A generated sound: mono signed 16-bit samples at a sample rate, ready for an audio back end.
struct AudioClipData {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace Engine
