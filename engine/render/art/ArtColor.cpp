/*
 * Parses hexadecimal colour text into float channels and derives lighter, darker or scaled colours
 * that keep the alpha.
 */
#include "engine/render/art/ArtColor.h"

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color Towards(Color c, float target, float t) {
    t = Clamp01(t);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

}  // namespace

std::optional<Color> ArtColor::FromHex(std::string_view text) {
    // The empty test must come first, as front() on an empty view is undefined.
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // A short digit counts as that digit doubled: 8 / 15 equals 0x88 / 255, so "#f80" and
    // "#ff8800" give the same colour. Without alpha digits the colour is opaque.
    if (text.size() <= 4) {
        return Color{digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f,
                     text.size() == 4 ? digits[3] / 15.0f : 1.0f};
    }
    auto byte = [&](int i) { return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f; };
    return Color{byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0f};
}

Color ArtColor::Lightened(Color c, float t) { return Towards(c, 1, t); }

Color ArtColor::Darkened(Color c, float t) { return Towards(c, 0, t); }

Color ArtColor::Scaled(Color c, float f) {
    // A factor above 1 can overshoot, so 0.8 × 1.5 = 1.2 ends as 1.
    return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a};
}

}  // namespace Engine
