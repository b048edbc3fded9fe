#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {

/// Either every sprite of a description or the first fault, naming the sprite.
struct SpriteArtResult {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::string error;

    bool Ok() const { return error.empty(); }
    /// The sprite of that name, or null.
    const Sprite* Find(std::string_view name) const;
};

/// Turns a sprite description (JSON) into sprites, painted with cairo.
///
/// ```
/// { "vars": { defaults for every sprite },
///   "templates": { "<name>": { <sprite fields>, "vars": { defaults } } },
///   "sprites": [ { "name": "block_red", "size": 128 | [w, h], "border": n | [l, t, r, b],
///                  "space": "pixel" | "unit", "template": "<name>", "vars": { "base": "#ff5b6b" },
///                  "layers": [ <layer>, ... ] } ] }
/// ```
/// Layers paint in order. A layer is a shape plus paint:
/// - shapes: "rect" {rect}, "roundrect" {rect, radius: n | [tl, tr, br, bl]}, "circle" {center,
///   radius}, "ellipse" {center, radius: [rx, ry]}, "ring" {center, radius, width}, "arc"
///   {center, radius, from, to (degrees clockwise from pointing right), width}, "polygon"
///   {points, rule: "nonzero" | "evenodd"}, "line" {from, to, width}, "polyline" {points, width,
///   closed}, "star" {center, tips, radius, inner}, "regular" {center, sides, radius}, "union"
///   {shapes: [...]}, and the layer-only "bevel" {rect, radius, color, lip, rim, gloss, lipHeight,
///   rimHeight, faceShade, glossInset, glossTop, glossHeight, glossOpacity} and "image" {sprite, rect,
///   opacity}, which shows a sprite listed earlier in the description (nine-sliced when it has
///   borders). "rect" defaults to the whole sprite and "center" to its middle.
/// - modifiers on any shape, applied in this order: "subtract": shape | [shapes], "grow": n,
///   "outline": width, "rotate": degrees about "pivot" (default: the shape's middle), "offset":
///   [dx, dy], "repeat": {count, angle (default 360/count), pivot (default the sprite's middle),
///   step: [dx, dy]}.
///   "grow" and "outline" act on one shape's outline; a union can only grow outwards, and neither
///   follows "subtract".
/// - paint: "color" (default white) or "gradient" {type: "vertical" | "horizontal" | "linear" |
///   "radial", colors: [...] | stops: [[t, color], ...], from, to, center, radius}; vertical and
///   horizontal span the shape; "opacity", "softness" (edge width in pixels), "blend": "over" |
///   "erase" | "atop".
/// Colours are "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or {color, lighten, darken, scale, alpha}. In
/// "unit" space x and y are fractions of the width and height and lengths of the shorter side;
/// borders are always pixels. A string "$name" anywhere in a sprite is replaced by its variable: the
/// sprite's "vars" over its template's over the description's; a variable may name another ("$red").
class SpriteArt {
public:
    static constexpr int MaxSide = 2048;

    static SpriteArtResult Generate(const nlohmann::json& description);
};

}  // namespace Engine
