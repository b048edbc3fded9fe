#pragma once
#include <string>

namespace Engine {

/// A picture size written as "WIDTHxHEIGHT", as the window option and the screenshot command take it.
struct PixelSize {
    static constexpr int kMinSide = 120, kMaxSide = 8192;
    int width = 0, height = 0;

    /// Reads "WIDTHxHEIGHT" with each side kMinSide..kMaxSide; false with a message otherwise.
    static bool Parse(const std::string& text, PixelSize& out, std::string& error);
};

}  // namespace Engine
