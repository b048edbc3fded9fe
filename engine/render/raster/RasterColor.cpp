/*
 * Parses hex colour text and derives new colours from existing ones. The operations return new
 * values and leave the original untouched. Lightened and Darkened are both built on Mixed, while
 * Scaled and Clamped limit their results through Clamp01.
 */
#include "engine/render/raster/RasterColor.h"

#include <algorithm>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

std::optional<RasterColor> RasterColor::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    int digits[8] = {};
    // Checking the length before the loop also keeps the writes within the eight entries of
    // digits.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Dividing a short digit by 15 equals doubling it: in "#f80" the 8 gives 8/15, the same as
    // 0x88/255.
    if (text.size() <= 4) {
        return RasterColor{digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f,
                           text.size() == 4 ? digits[3] / 15.0f : 1.0f};
    }
    auto byte = [&](int i) { return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f; };
    return RasterColor{byte(0), byte(1), byte(2), text.size() == 8 ? byte(3) : 1.0f};
}

// t is not clamped, so values outside 0..1 extrapolate and can leave the colour range.
RasterColor RasterColor::Mixed(RasterColor o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// White has alpha 1, so mixing shifts alpha as well; the original is put back afterwards.
RasterColor RasterColor::Lightened(float t) const { return Mixed(White(), t).WithAlpha(a); }

RasterColor RasterColor::Darkened(float t) const { return Mixed(Black(), t).WithAlpha(a); }

RasterColor RasterColor::Scaled(float f) const { return {Clamp01(r * f), Clamp01(g * f), Clamp01(b * f), a}; }

RasterColor RasterColor::Clamped() const { return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)}; }

}  // namespace Engine
