#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// Colours as sprite descriptions and theme files write them: "#rgb", "#rgba", "#rrggbb" or
/// "#rrggbbaa", and the adjustments a description may apply to one. Colours are straight (not
/// premultiplied) red, green, blue and alpha in 0..1.
class ArtColor {
public:
    /// Nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);

    /// Towards white / black by t in 0..1, alpha kept.
    static Color Lightened(Color c, float t);
    static Color Darkened(Color c, float t);
    /// Red, green and blue multiplied by `factor` and clamped to 0..1, alpha kept.
    static Color Scaled(Color c, float factor);
};

}  // namespace Engine
