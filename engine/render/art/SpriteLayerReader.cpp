/*
 * Reads a sprite's layers from JSON and paints them on the given canvas. PaintLayer sends a bevel
 * or image down its own path; any other layer is read as a shape, then a style, then a paint.
 * Shapes are read recursively: keys are checked, the base shape is built and modifiers are
 * applied, with nested shapes taking the same route. Coordinates become pixels as they are read,
 * through three scales set in the constructor. Each layer is charged to a work budget before it is
 * painted, and that total carries over from layer to layer.
 */
#include "engine/render/art/SpriteLayerReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/render/art/ArtColor.h"
#include "engine/render/art/SpriteDescriptionError.h"

namespace Engine {
namespace {

using nlohmann::json;

// Applies to the number as written, before any unit-space scaling.
constexpr float kMaxMagnitude = 100000.0f;
// The layer itself is depth 0, so shapes may nest 16 levels below it.
constexpr int kMaxDepth = 16;
constexpr size_t kMaxPoints = 1024;
// Limits one list; kMaxShapeSize is what holds back lists within lists.
constexpr size_t kMaxShapes = 256;
constexpr int kMaxRepeat = 360;
// Nodes and points in one layer's shape; repeats of unions of repeats would otherwise grow
// without bound before any pixel is painted.
constexpr size_t kMaxShapeSize = 100000;

[[noreturn]] void Fail(const std::string& message) { throw SpriteDescriptionError(message); }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Tested as a double because JSON can hold values such as 1e300 that do not fit a float, and
// converting those would be undefined.
float CheckedNumber(const json& value, const std::string& what) {
    if (!value.is_number()) Fail(what + " must be a number");
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) Fail(what + " is out of range");
    return static_cast<float>(v);
}

// Fields every layer or shape may carry, whatever its type.
constexpr std::string_view kModifierKeys[] = {"shape",  "subtract", "grow",   "outline",
                                              "rotate", "pivot",    "offset", "repeat"};
// Accepted on a layer but not on a shape nested in one: a "color" inside a union's member is
// refused.
constexpr std::string_view kPaintKeys[] = {"color", "gradient", "opacity", "softness", "blend"};

// An initializer_list does not own its elements. They live as long as the table below because its
// rows are aggregate-initialised; giving this struct a constructor would leave the lists dangling.
struct ShapeKeys {
    std::string_view type;
    std::initializer_list<std::string_view> keys;
};

// Doubles as the list of known shapes. A new one needs a row here and its own branch in
// ReadBaseShape, which takes whatever it does not recognise for a union.
const ShapeKeys kShapeKeys[] = {
    {"rect", {"rect"}},
    {"roundrect", {"rect", "radius"}},
    {"circle", {"center", "radius"}},
    {"ellipse", {"center", "radius"}},
    {"ring", {"center", "radius", "width"}},
    {"arc", {"center", "radius", "from", "to", "width"}},
    {"polygon", {"points", "rule"}},
    {"line", {"from", "to", "width"}},
    {"polyline", {"points", "width", "closed"}},
    {"star", {"center", "tips", "radius", "inner"}},
    {"regular", {"center", "sides", "radius"}},
    {"union", {"shapes"}},
    {"bevel",
     {"rect", "radius", "color", "face", "lip", "rim", "gloss", "lipHeight", "rimHeight", "faceShade",
      "glossInset", "glossTop", "glossHeight", "glossOpacity", "opacity"}},
    {"image", {"sprite", "rect", "opacity"}},
};

/// Shapes that are a whole layer of their own, with their own fields and no modifiers or paint.
bool IsWholeLayer(std::string_view type) { return type == "bevel" || type == "image"; }

const ShapeKeys* FindShapeKeys(std::string_view type) {
    for (const auto& s : kShapeKeys) {
        if (s.type == type) return &s;
    }
    return nullptr;
}

/// Refuses fields that mean nothing for the shape, which is how misspelt names get caught.
void CheckKeys(const json& j, const ShapeKeys& shape, bool isLayer) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        auto in = [&](auto&& list) {
            return std::find(std::begin(list), std::end(list), key) != std::end(list);
        };
        // "shape" normally passes as a modifier key; whole layers take no modifiers, so it is let
        // through for them separately. "softness" is thus accepted on a circle layer, but not on a
        // circle inside a union nor on a bevel.
        const bool whole = IsWholeLayer(shape.type);
        const bool known = in(shape.keys) || (!whole && in(kModifierKeys)) || (whole && key == "shape") ||
                           (isLayer && !whole && in(kPaintKeys));
        if (!known) Fail("unknown field " + Quoted(key) + " for shape " + Quoted(shape.type));
    }
}

}  // namespace

SpriteLayerReader::SpriteLayerReader(ArtCanvas& canvas, bool unitSpace, double workBudget,
                                     const SpriteArtResult* earlier)
    : canvas_(canvas), earlier_(earlier), workBudget_(workBudget) {
    // In pixel space the scales keep their initial values. In unit space on a 200 by 100 sprite, x
    // 0.5 becomes 100, y 0.5 becomes 50 and a length of 0.1 becomes 10, as lengths follow the
    // shorter side.
    if (unitSpace) {
        scaleX_ = static_cast<float>(canvas.Width());
        scaleY_ = static_cast<float>(canvas.Height());
        scaleLength_ = std::min(scaleX_, scaleY_);
    }
}

void SpriteLayerReader::PaintLayer(const json& layer) {
    if (!layer.is_object()) Fail("a layer must be an object");
    const json* type = Field(layer, "shape");
    // Both are picked out here because ReadShape refuses them. A missing or non-text "shape" falls
    // through to ReadShape, which reports it.
    if (type && type->is_string() && type->get<std::string>() == "bevel") return PaintBevel(layer);
    if (type && type->is_string() && type->get<std::string>() == "image") return PaintImage(layer);
    const ArtShape shape = ReadShape(layer, 0);
    const FillStyle style = ReadStyle(layer);
    // Taken after the modifiers, so a vertical or horizontal gradient spans the finished shape,
    // with repeats and offset included.
    Rect bounds = shape.Bounds();
    // Charged before Fill, so a layer over budget is refused without being painted.
    Spend(bounds, shape.Complexity());
    canvas_.Fill(shape, ReadPaint(layer, bounds), style);
}

// Depth is 0 for the layer and grows by one for each nested shape. It limits the recursion and
// also tells CheckKeys whether paint fields are allowed.
ArtShape SpriteLayerReader::ReadShape(const json& j, int depth) {
    if (depth > kMaxDepth) Fail("shapes are nested too deeply");
    if (!j.is_object()) Fail("a shape must be an object");
    const json* type = Field(j, "shape");
    if (!type) Fail("missing \"shape\"");
    if (!type->is_string()) Fail("\"shape\" must be a string");
    const std::string name = type->get<std::string>();
    const ShapeKeys* keys = FindShapeKeys(name);
    if (!keys) Fail("unknown shape " + Quoted(name));
    // Met by nested shapes alone, since PaintLayer has already dealt with a bevel or image layer.
    if (IsWholeLayer(name)) Fail(Quoted(name) + " can only be a whole layer");
    CheckKeys(j, *keys, depth == 0);
    return ReadModifiers(ReadBaseShape(j, name, depth), j, depth);
}

// Expects a name found in kShapeKeys and keys already checked. Positions and lengths are turned
// into pixels here; angles and counts are not scaled.
ArtShape SpriteLayerReader::ReadBaseShape(const json& j, const std::string& type, int depth) {
    const Vector2 middle = Middle();
    if (type == "rect") return ArtShape::Rect(Rectangle(j));
    if (type == "roundrect") {
        const json* radius = Field(j, "radius");
        CornerRadii radii;
        // Four radii are scaled and checked one by one; otherwise Length reads a single number and
        // fails if there is none.
        if (radius && radius->is_array()) {
            if (radius->size() != 4) Fail("\"radius\" must be a number or four numbers [tl, tr, br, bl]");
            float r[4];
            for (size_t i = 0; i < 4; ++i) {
                r[i] = CheckedNumber((*radius)[i], "\"radius\"") * scaleLength_;
                if (r[i] < 0) Fail("\"radius\" must not be negative");
            }
            radii = {r[0], r[1], r[2], r[3]};
        } else {
            radii = CornerRadii::All(Length(j, "radius"));
        }
        return ArtShape::RoundedRect(Rectangle(j), radii);
    }
    if (type == "circle") return ArtShape::Circle(Position(j, "center", middle), Length(j, "radius"));
    if (type == "ellipse") {
        const json* radius = Field(j, "radius");
        if (!radius) Fail("missing \"radius\"");
        // Read like an offset, so each radius follows its own axis: in unit space [0.5, 0.5] on a
        // 200 by 100 sprite gives 100 and 50 and fills it. A circle's radius follows the shorter
        // side instead.
        const Vector2 r = Step(*radius, "\"radius\"");
        if (r.x < 0 || r.y < 0) Fail("\"radius\" must not be negative");
        return ArtShape::Ellipse(Position(j, "center", middle), r.x, r.y);
    }
    if (type == "ring") {
        const float outer = Length(j, "radius");
        const float width = Length(j, "width");
        // The width is measured inwards from the radius: radius 40 and width 10 leave an inner
        // radius of 30. Equal values leave 0, and more would make it negative.
        if (width > outer) Fail("\"width\" of a ring must not exceed its \"radius\"");
        return ArtShape::Ring(Position(j, "center", middle), outer, outer - width);
    }
    if (type == "arc") {
        return ArtShape::Arc(Position(j, "center", middle), Length(j, "radius"), Number(j, "from"),
                             Number(j, "to"), Length(j, "width"));
    }
    if (type == "line") {
        const json* from = Field(j, "from");
        const json* to = Field(j, "to");
        if (!from || !to) Fail("a line needs \"from\" and \"to\"");
        return ArtShape::Line(Position(*from, "\"from\""), Position(*to, "\"to\""), Length(j, "width"));
    }
    if (type == "polygon" || type == "polyline") {
        const json* pts = Field(j, "points");
        if (!pts || !pts->is_array()) Fail("\"points\" must be a list of [x, y]");
        // A polygon needs three points to enclose an area; a polyline needs two to have a segment.
        const size_t least = type == "polygon" ? 3 : 2;
        if (pts->size() < least || pts->size() > kMaxPoints) {
            Fail("\"points\" must hold " + std::to_string(least) + " to " + std::to_string(kMaxPoints) +
                 " points");
        }
        std::vector<Vector2> points;
        for (size_t i = 0; i < pts->size(); ++i)
            points.push_back(Position((*pts)[i], "point " + std::to_string(i)));
        if (type == "polyline") {
            bool closed = false;
            if (const json* c = Field(j, "closed")) {
                if (!c->is_boolean()) Fail("\"closed\" must be true or false");
                closed = c->get<bool>();
            }
            return ArtShape::Polyline(std::move(points), Length(j, "width"), closed);
        }
        FillRule rule = FillRule::NonZero;
        if (const json* r = Field(j, "rule")) {
            // Comparing the JSON value itself also covers wrong types: a number equals neither
            // text and is refused.
            if (*r == "evenodd")
                rule = FillRule::EvenOdd;
            else if (*r != "nonzero")
                Fail("\"rule\" must be \"nonzero\" or \"evenodd\"");
        }
        return ArtShape::Polygon(std::move(points), rule);
    }
    if (type == "star") {
        const float outer = Length(j, "radius");
        const float inner = Length(j, "inner");
        return ArtShape::Star(Position(j, "center", middle), Count(j, "tips", 2, 64), outer, inner);
    }
    if (type == "regular") {
        return ArtShape::RegularPolygon(Position(j, "center", middle), Count(j, "sides", 3, 64),
                                        Length(j, "radius"));
    }
    // "union"
    const json* shapes = Field(j, "shapes");
    // Stricter than ReadShapeList, which also takes a single shape object or an empty list; a
    // union must be a list with at least one member.
    if (!shapes || !shapes->is_array() || shapes->empty()) Fail("\"shapes\" must be a list of shapes");
    return ReadShapeList(*shapes, "shapes", depth);
}

// Shared by "shapes" and "subtract". A list becomes one union, so subtracting several shapes is a
// single cut.
ArtShape SpriteLayerReader::ReadShapeList(const json& value, const char* key, int depth) {
    if (value.is_object()) return ReadShape(value, depth + 1);
    if (!value.is_array() || value.size() > kMaxShapes) {
        Fail(Quoted(key) + " must be a shape or a list of at most " + std::to_string(kMaxShapes) + " shapes");
    }
    std::vector<ArtShape> shapes;
    size_t size = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            shapes.push_back(ReadShape(value[i], depth + 1));
        } catch (const SpriteDescriptionError& e) {
            // Each level puts its index in front, so a nested fault reads as a path, such as
            // "shapes 2: subtract 0: ...".
            Fail(std::string(key) + " " + std::to_string(i) + ": " + e.what());
        }
        // Summed as the list is read, so an oversized union stops early instead of being built in
        // full first.
        size += shapes.back().Complexity();
        if (size > kMaxShapeSize) Fail("the shape is too complex");
    }
    return ArtShape::Union(std::move(shapes));
}

// The order is fixed here, whatever order the fields were written in, and each step works on the
// previous one's result. Moving a step changes the picture: an offset before the rotation would
// change the default pivot, for instance.
ArtShape SpriteLayerReader::ReadModifiers(ArtShape shape, const json& j, int depth) {
    if (const json* cut = Field(j, "subtract")) shape = shape.Minus(ReadShapeList(*cut, "subtract", depth));
    if (Field(j, "grow")) {
        // Uses Number rather than Length because a negative amount, which shrinks the shape, is
        // valid. In unit space -0.05 on a 200 by 100 sprite means 5 pixels inwards.
        const float amount = Number(j, "grow") * scaleLength_;
        if (!shape.CanGrow(amount))
            Fail("\"grow\" applies to one shape or, outwards only, to a union; not after \"subtract\"");
        shape = shape.Grown(amount);
    }
    if (Field(j, "outline")) {
        if (!shape.CanOutline())
            Fail("\"outline\" applies to one shape, not to a union or after \"subtract\"");
        shape = shape.Outlined(Length(j, "outline"));
    }
    if (Field(j, "rotate")) {
        // Bounds of the shape as cut, grown and outlined so far; their middle is the default
        // pivot, not the sprite's middle.
        const Rect b = shape.Bounds();
        shape = shape.Rotated(Number(j, "rotate"), Position(j, "pivot", b.Center()));
    } else if (Field(j, "pivot")) {
        // A "pivot" on its own would do nothing, so it is reported. The one inside "repeat" is
        // separate.
        Fail("\"pivot\" needs \"rotate\"");
    }
    if (const json* offset = Field(j, "offset")) {
        // Comes after the rotation, so the direction of the offset is not turned with the shape.
        const Vector2 d = Step(*offset, "\"offset\"");
        shape = shape.Moved(d.x, d.y);
    }
    if (const json* repeat = Field(j, "repeat")) shape = ReadRepeat(shape, *repeat);
    return shape;
}

// Makes a union of moved or turned copies; the presence of "step" decides which. The count
// includes the shape itself, so a count of 1 adds nothing.
ArtShape SpriteLayerReader::ReadRepeat(const ArtShape& shape, const json& repeat) {
    if (!repeat.is_object()) Fail("\"repeat\" must be an object");
    for (auto it = repeat.begin(); it != repeat.end(); ++it) {
        if (it.key() != "count" && it.key() != "angle" && it.key() != "pivot" && it.key() != "step") {
            Fail("unknown field " + Quoted(it.key()) + " in \"repeat\"");
        }
    }
    const int count = Count(repeat, "count", 1, kMaxRepeat);
    const bool linear = Field(repeat, "step") != nullptr;
    // Guarded by the check above: indexing a const JSON object with a key it lacks is undefined in
    // nlohmann::json.
    const Vector2 step = linear ? Step(repeat["step"], "\"step\"") : Vector2{};
    // The default spreads the copies over a full turn: a count of 6 gives 60 degrees and copies at
    // 0, 60 and so on to 300, so none lands on the first. Count is at least 1, so the division is
    // defined.
    const float angle = Number(repeat, "angle", 360.0f / count);
    const Vector2 pivot = Position(repeat, "pivot", Middle());
    // Checked before copying: a shape of complexity 300 repeated 360 times would come to 108000
    // and is refused.
    if (shape.Complexity() * static_cast<size_t>(count) > kMaxShapeSize) Fail("the shape is too complex");
    std::vector<ArtShape> copies;
    for (int i = 0; i < count; ++i) {
        // Each copy starts from the original shape, not the previous copy, so rounding does not
        // build up. A step of [10, 0] with a count of 3 moves them by 0, 10 and 20 pixels in pixel
        // space.
        copies.push_back(linear ? shape.Moved(step.x * i, step.y * i) : shape.Rotated(angle * i, pivot));
    }
    return ArtShape::Union(std::move(copies));
}

// Already in pixels in either space, as Position returns its fallback unscaled.
Vector2 SpriteLayerReader::Middle() const { return {canvas_.Width() * 0.5f, canvas_.Height() * 0.5f}; }

// Takes the finished shape's bounds in pixels, which provide the end points or defaults for
// gradients that do not give their own.
ArtPaint SpriteLayerReader::ReadPaint(const json& layer, const Rect& bounds) {
    const json* color = Field(layer, "color");
    const json* gradient = Field(layer, "gradient");
    if (color && gradient) Fail("a layer takes \"color\" or \"gradient\", not both");
    if (!gradient) return ArtPaint::Solid(color ? ReadColor(*color, "\"color\"") : Color::White());
    const json& g = *gradient;
    if (!g.is_object()) Fail("\"gradient\" must be an object");
    for (auto it = g.begin(); it != g.end(); ++it) {
        static constexpr std::string_view keys[] = {"type", "colors", "stops", "from",
                                                    "to",   "center", "radius"};
        if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys)) {
            Fail("unknown field " + Quoted(it.key()) + " in \"gradient\"");
        }
    }
    std::vector<GradientStop> stops;
    if (const json* colors = Field(g, "colors")) {
        // At least two colours are required, which also keeps the division by size minus one below
        // from being by zero.
        if (!colors->is_array() || colors->size() < 2 || colors->size() > 64) {
            Fail("gradient \"colors\" must list 2 to 64 colours");
        }
        for (size_t i = 0; i < colors->size(); ++i) {
            // Spreads the colours evenly from 0 to 1: five of them land at 0, 0.25, 0.5, 0.75 and
            // 1.
            stops.push_back(
                {static_cast<float>(i) / (colors->size() - 1), ReadColor((*colors)[i], "gradient colour")});
        }
    } else if (const json* list = Field(g, "stops")) {
        if (!list->is_array() || list->size() < 2 || list->size() > 64) {
            Fail("gradient \"stops\" must list 2 to 64 [offset, colour] pairs");
        }
        for (const json& s : *list) {
            if (!s.is_array() || s.size() != 2) Fail("a gradient stop must be [offset, colour]");
            stops.push_back({CheckedNumber(s[0], "stop offset"), ReadColor(s[1], "stop colour")});
        }
    } else {
        Fail("a gradient needs \"colors\" or \"stops\"");
    }
    const json* type = Field(g, "type");
    // A missing or non-text type matches none of the kinds and ends at the failure below.
    const std::string kind = type && type->is_string() ? type->get<std::string>() : "";
    if (kind == "vertical")
        return ArtPaint::Linear({bounds.x, bounds.y}, {bounds.x, bounds.y + bounds.height}, stops);
    if (kind == "horizontal")
        return ArtPaint::Linear({bounds.x, bounds.y}, {bounds.x + bounds.width, bounds.y}, stops);
    if (kind == "linear") {
        const json* from = Field(g, "from");
        const json* to = Field(g, "to");
        if (!from || !to) Fail("a linear gradient needs \"from\" and \"to\"");
        return ArtPaint::Linear(Position(*from, "gradient \"from\""), Position(*to, "gradient \"to\""),
                                stops);
    }
    if (kind == "radial") {
        // Length multiplies its fallback by scaleLength_, so the pixel value is divided by it
        // first. For bounds of 80 by 40 and a scale of 100, 40 becomes 0.4 and then 40 again.
        const float fallback = std::max(bounds.width, bounds.height) * 0.5f / scaleLength_;
        return ArtPaint::Radial(Position(g, "center", bounds.Center()), Length(g, "radius", fallback), stops);
    }
    // Fail never returns, so this path needs no return value.
    Fail("gradient \"type\" must be \"vertical\", \"horizontal\", \"linear\" or \"radial\"");
}

// Numbers out of range are clamped rather than refused: an opacity of 1.5 counts as 1. Softness
// stays in pixels even in unit space, and is at least 1.
FillStyle SpriteLayerReader::ReadStyle(const json& layer) {
    FillStyle style;
    style.opacity = std::clamp(Number(layer, "opacity", 1.0f), 0.0f, 1.0f);
    style.softness = std::max(1.0f, Number(layer, "softness", 1.0f));
    if (const json* blend = Field(layer, "blend")) {
        if (*blend == "over")
            style.blend = BlendMode::Over;
        else if (*blend == "erase")
            style.blend = BlendMode::Erase;
        else if (*blend == "atop")
            style.blend = BlendMode::Atop;
        else
            Fail("\"blend\" must be \"over\", \"erase\" or \"atop\"");
    }
    return style;
}

void SpriteLayerReader::PaintBevel(const json& layer) {
    // The result is dereferenced unchecked, so the table must keep its "bevel" row; PaintImage
    // relies on "image" in the same way.
    CheckKeys(layer, *FindShapeKeys("bevel"), true);
    const json* base = Field(layer, "color");
    if (!base) Fail("a bevel needs a base \"color\"");
    // All four colours come from the base first, then the fields below replace single ones.
    // Overriding "face" therefore leaves rim, lip and gloss derived from "color".
    InnerBevel bevel = InnerBevel::FromBase(ReadColor(*base, "\"color\""));
    for (auto [key, target] : {std::pair{"face", &bevel.face}, std::pair{"lip", &bevel.lip},
                               std::pair{"rim", &bevel.rim}, std::pair{"gloss", &bevel.gloss}}) {
        if (const json* c = Field(layer, key)) *target = ReadColor(*c, Quoted(key));
    }
    for (auto [key, target] :
         {std::pair{"lipHeight", &bevel.lipHeight}, std::pair{"rimHeight", &bevel.rimHeight},
          std::pair{"faceShade", &bevel.faceShade}, std::pair{"glossInset", &bevel.glossInset},
          std::pair{"glossTop", &bevel.glossTop}, std::pair{"glossHeight", &bevel.glossHeight},
          std::pair{"glossOpacity", &bevel.glossOpacity}}) {
        *target = std::clamp(Number(layer, key, *target), 0.0f, 1.0f);
    }
    const float opacity = std::clamp(Number(layer, "opacity", 1.0f), 0.0f, 1.0f);
    // Applied after the overrides so that all four colours fade alike: an alpha of 0.5 with an
    // opacity of 0.5 ends at 0.25.
    for (Color* c : {&bevel.face, &bevel.lip, &bevel.rim, &bevel.gloss}) c->a *= opacity;
    const Rect rect = Rectangle(layer);
    // A bevel has no ArtShape to ask for its complexity, so a fixed factor stands in, as in
    // PaintImage.
    Spend(rect, 5);
    canvas_.FillBevel(rect, CornerRadii::All(Length(layer, "radius", 0)), bevel);
}

// Draws a sprite that is already finished. A sprite cannot show itself or a later one, so images
// can never form a cycle.
void SpriteLayerReader::PaintImage(const json& layer) {
    CheckKeys(layer, *FindShapeKeys("image"), true);
    const json* name = Field(layer, "sprite");
    if (!name || !name->is_string()) Fail("an image needs the \"sprite\" it shows");
    // Borrowed from the earlier result and used for this one draw. Without an earlier result,
    // every name counts as unknown.
    const Sprite* sprite = earlier_ ? earlier_->Find(name->get<std::string>()) : nullptr;
    if (!sprite) Fail("no earlier sprite " + Quoted(name->get<std::string>()) + " to show");
    const Rect rect = Rectangle(layer);
    Spend(rect, 4);
    canvas_.DrawSprite(*sprite, rect, std::clamp(Number(layer, "opacity", 1.0f), 0.0f, 1.0f));
}

// Cost is area times complexity. Each side gets 2 extra pixels, so a shape with no area still
// costs something, and is then limited to the canvas, so a huge shape pays for the canvas at most.
// On a 100 by 100 canvas, bounds of 98 by 48 with complexity 3 cost 100 * 50 * 3 = 15000.
void SpriteLayerReader::Spend(const Rect& b, size_t complexity) {
    const double w = std::clamp<double>(b.width + 2, 0, canvas_.Width());
    const double h = std::clamp<double>(b.height + 2, 0, canvas_.Height());
    workSpent_ += w * h * static_cast<double>(complexity);
    if (workSpent_ > workBudget_) Fail("too much drawing work (shapes too complex for their size)");
}

// Returns the number unscaled, as angles, opacities and fractions need; this overload makes the
// field required.
float SpriteLayerReader::Number(const json& j, const char* key) const {
    const json* v = Field(j, key);
    if (!v) Fail("missing " + Quoted(key));
    return CheckedNumber(*v, Quoted(key));
}

// The fallback stands in for a missing field only; one that is present but wrong still fails.
float SpriteLayerReader::Number(const json& j, const char* key, float fallback) const {
    return Field(j, key) ? Number(j, key) : fallback;
}

// For sizes that have no axis, such as radii and line widths: never negative, and scaled by the
// shorter side in unit space.
float SpriteLayerReader::Length(const json& j, const char* key) const {
    const float v = Number(j, key);
    if (v < 0) Fail(Quoted(key) + " must not be negative");
    return v * scaleLength_;
}

// The fallback is in the description's units and gets scaled too, unlike Position's, which is
// already in pixels.
float SpriteLayerReader::Length(const json& j, const char* key, float fallback) const {
    return Field(j, key) ? Length(j, key) : fallback * scaleLength_;
}

// Both limits are inclusive. The comparison is made before narrowing to int, and a fraction such
// as 5.0 is refused.
int SpriteLayerReader::Count(const json& j, const char* key, int low, int high) const {
    const json* v = Field(j, key);
    if (!v) Fail("missing " + Quoted(key));
    if (!v->is_number_integer() || v->get<long long>() < low || v->get<long long>() > high) {
        Fail(Quoted(key) + " must be a whole number from " + std::to_string(low) + " to " +
             std::to_string(high));
    }
    return static_cast<int>(v->get<long long>());
}

// Scales each axis by its own side and allows negative values, as offsets and points outside the
// sprite need.
Vector2 SpriteLayerReader::Step(const json& value, const std::string& what) const {
    if (!value.is_array() || value.size() != 2) Fail(what + " must be [x, y]");
    return {CheckedNumber(value[0], what) * scaleX_, CheckedNumber(value[1], what) * scaleY_};
}

// The same as a step because positions are measured from the sprite's corner at 0, 0, so there is
// nothing to add.
Vector2 SpriteLayerReader::Position(const json& value, const std::string& what) const {
    return Step(value, what);
}

Vector2 SpriteLayerReader::Position(const json& j, const char* key, Vector2 fallback) const {
    const json* v = Field(j, key);
    return v ? Position(*v, Quoted(key)) : fallback;
}

// The default is built in pixels and skips the scales. In unit space [0.25, 0.5, 0.5, 0.25] on a
// 200 by 100 sprite gives x 50, y 50, width 100 and height 25.
Rect SpriteLayerReader::Rectangle(const json& j) const {
    const json* v = Field(j, "rect");
    if (!v) return {0, 0, static_cast<float>(canvas_.Width()), static_cast<float>(canvas_.Height())};
    if (!v->is_array() || v->size() != 4) Fail("\"rect\" must be [x, y, width, height]");
    const Rect r{CheckedNumber((*v)[0], "\"rect\"") * scaleX_, CheckedNumber((*v)[1], "\"rect\"") * scaleY_,
                 CheckedNumber((*v)[2], "\"rect\"") * scaleX_, CheckedNumber((*v)[3], "\"rect\"") * scaleY_};
    // Zero is accepted, and x and y may be negative, which places the rectangle partly or wholly
    // outside the sprite.
    if (r.width < 0 || r.height < 0) Fail("\"rect\" must not have a negative size");
    return r;
}

// A colour is hex text or an object that adjusts another colour.
Color SpriteLayerReader::ReadColor(const json& value, const std::string& what) const {
    if (value.is_string()) {
        const auto c = ArtColor::FromHex(value.get<std::string>());
        if (!c)
            Fail(what + " must be \"#rgb\", \"#rgba\", \"#rrggbb\" or \"#rrggbbaa\", not " +
                 Quoted(value.get<std::string>()));
        return *c;
    }
    if (!value.is_object()) Fail(what + " must be a colour");
    const json* base = Field(value, "color");
    if (!base) Fail(what + " needs a \"color\"");
    // The base may be an adjusted colour itself; its own changes are complete before the ones at
    // this level begin.
    Color c = ReadColor(*base, what);
    for (auto it = value.begin(); it != value.end(); ++it) {
        static constexpr std::string_view keys[] = {"color", "scale", "lighten", "darken", "alpha"};
        if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys)) {
            Fail("unknown field " + Quoted(it.key()) + " in " + what);
        }
    }
    // A fixed order, whatever order the fields were written in.
    if (Field(value, "scale"))
        c = ArtColor::Scaled(c, std::max(0.0f, CheckedNumber(value["scale"], what + " \"scale\"")));
    if (Field(value, "lighten"))
        c = ArtColor::Lightened(c, std::clamp(CheckedNumber(value["lighten"], what), 0.0f, 1.0f));
    if (Field(value, "darken"))
        c = ArtColor::Darkened(c, std::clamp(CheckedNumber(value["darken"], what), 0.0f, 1.0f));
    // Comes last and replaces the alpha instead of multiplying it: "#ff000080" with an alpha of 1
    // becomes opaque.
    if (Field(value, "alpha")) c.a = std::clamp(CheckedNumber(value["alpha"], what), 0.0f, 1.0f);
    return c;
}

}  // namespace Engine
