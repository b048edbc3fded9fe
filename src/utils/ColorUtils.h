#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Tilvane::Utils {

/// Copies of a colour with one channel replaced, and the HTML-style colour parser.
class ColorUtils {
public:
    static Engine::Color WithNewR(Engine::Color color, float r) { return {r, color.g, color.b, color.a}; }
    static Engine::Color WithNewG(Engine::Color color, float g) { return {color.r, g, color.b, color.a}; }
    static Engine::Color WithNewB(Engine::Color color, float b) { return {color.r, color.g, b, color.a}; }
    static Engine::Color WithNewA(Engine::Color color, float a) { return {color.r, color.g, color.b, a}; }

    /// The same with the channel given on the 0–255 scale.
    static Engine::Color WithNewR255(Engine::Color color, float r) { return WithNewR(color, r / 255.0f); }
    static Engine::Color WithNewG255(Engine::Color color, float g) { return WithNewG(color, g / 255.0f); }
    static Engine::Color WithNewB255(Engine::Color color, float b) { return WithNewB(color, b / 255.0f); }
    static Engine::Color WithNewA255(Engine::Color color, float a) { return WithNewA(color, a / 255.0f); }

    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a colour name such as
    /// "red", "white" or "grey" (in any case). Anything else gives no colour.
    static std::optional<Engine::Color> GetColorFromHexa(std::string_view hexa);
};

}  // namespace Tilvane::Utils
