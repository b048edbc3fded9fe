/*
 * Runs SpriteArt::Generate on small JSON descriptions built in code and checks either the error
 * message or the pixels that come back. One group feeds it faulty, mutated or excessive
 * descriptions, which must end in a message and no crash. The other covers features: templates,
 * variables, unit space and colour adjustments. Generate takes a whole description and returns the
 * sprites and the error together, so each test needs just one result and no shared state.
 */
#include <gtest/gtest.h>

#include "engine/render/art/SpriteArt.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace EngineTests {
namespace {

using Engine::SpriteArt;
using nlohmann::json;

// The array is spelled out because nlohmann's brace lists are ambiguous: a single value in braces
// may be taken as a copy of that value instead of a list holding it.
json OneSprite(json sprite) { return {{"sprites", json::array({std::move(sprite)})}}; }

// A small valid sprite that the fault cases copy and then spoil in one place.
json Disc() {
    return {{"name", "disc"},
            {"size", 32},
            {"layers", {{{"shape", "circle"}, {"radius", 12}, {"color", "#ff0000"}}}}};
}

TEST(SpriteArtTest, FaultsNameTheSpriteAndTheField) {
    struct Case {
        const char* what;
        json description;
        const char* expected;  // all of it must be in the message
    };
    // Wraps one layer in an otherwise valid sprite, so the fault must be reported for "badge" and
    // layer 0.
    auto withLayer = [](json layer) {
        return OneSprite({{"name", "badge"}, {"size", 32}, {"layers", json::array({std::move(layer)})}});
    };
    json tooLarge = Disc();
    // One more than the largest side allowed, and only on the second axis, so both have to be
    // checked.
    tooLarge["size"] = {64, 2049};
    json noName = Disc();
    // Placed second in its list below. With no name to report, the message falls back to the
    // position, counted from 0, hence "#1".
    noName.erase("name");
    json twice = {{"sprites", {Disc(), Disc()}}};
    json border = Disc();
    // Each value fits in 32 by itself, but the first and third lie on opposite sides and add up to
    // 40.
    border["border"] = {20, 0, 20, 0};
    json manyPoints = {{"shape", "polygon"}, {"points", json::array()}};
    // The points all lie inside the 32-pixel sprite, so their number, 2000 against a limit of
    // 1024, is the only thing wrong.
    for (int i = 0; i < 2000; ++i) manyPoints["points"].push_back({i % 32, i % 7});
    // Each row has a single fault, so the message can be tied to it. Nested shapes are reported by
    // their path: "layer 0: shapes 1" is the second member of the first layer's union. The loop
    // row has $a naming $b and $b naming $a, which must be noticed instead of being followed
    // forever.
    const Case cases[] = {
        {"not an object", json::array(), "must be a JSON object"},
        {"no list", json::object(), "\"sprites\" must be a list"},
        {"missing name", {{"sprites", {Disc(), noName}}}, "sprite #1: missing \"name\""},
        {"oversize", OneSprite(tooLarge), "sprite \"disc\": \"size\" must be whole numbers from 1 to 2048"},
        {"zero size", OneSprite({{"name", "z"}, {"size", 0}, {"layers", json::array()}}),
         "sprite \"z\": \"size\""},
        {"unknown shape", withLayer({{"shape", "hexagon"}}),
         "sprite \"badge\": layer 0: unknown shape \"hexagon\""},
        {"no shape", withLayer({{"radius", 3}}), "layer 0: missing \"shape\""},
        {"misspelt field", withLayer({{"shape", "circle"}, {"raduis", 3}}), "unknown field \"raduis\""},
        {"radius as text", withLayer({{"shape", "circle"}, {"radius", "big"}}),
         "\"radius\" must be a number"},
        {"negative radius", withLayer({{"shape", "circle"}, {"radius", -2}}),
         "\"radius\" must not be negative"},
        {"huge number", withLayer({{"shape", "circle"}, {"radius", 1e30}}), "\"radius\" is out of range"},
        {"bad colour", withLayer({{"shape", "rect"}, {"color", "#12345"}}), "\"color\" must be \"#rgb\""},
        {"bad point", withLayer({{"shape", "line"}, {"from", {1}}, {"to", {2, 2}}, {"width", 1}}),
         "\"from\" must be [x, y]"},
        {"too many points", withLayer(manyPoints), "\"points\" must hold 3 to 1024 points"},
        {"nested fault",
         withLayer(
             {{"shape", "union"}, {"shapes", {{{"shape", "circle"}, {"radius", 2}}, {{"shape", "blob"}}}}}),
         "layer 0: shapes 1: unknown shape \"blob\""},
        {"bad gradient",
         withLayer({{"shape", "rect"}, {"gradient", {{"type", "conic"}, {"colors", {"#fff", "#000"}}}}}),
         "gradient \"type\""},
        {"ring wider than radius", withLayer({{"shape", "ring"}, {"radius", 4}, {"width", 9}}),
         "must not exceed"},
        {"bevel inside a union", withLayer({{"shape", "union"}, {"shapes", {{{"shape", "bevel"}}}}}),
         "whole layer"},
        {"duplicate", twice, "sprite \"disc\": the name is used twice"},
        {"border too wide", OneSprite(border), "sprite \"disc\": \"border\" is larger than the sprite"},
        {"unknown template", OneSprite({{"name", "t"}, {"template", "nope"}}),
         "sprite \"t\": unknown template \"nope\""},
        {"unknown variable",
         OneSprite({{"name", "v"}, {"size", 8}, {"layers", {{{"shape", "rect"}, {"color", "$tint"}}}}}),
         "sprite \"v\": unknown variable \"$tint\""},
        {"layers not a list", OneSprite({{"name", "l"}, {"size", 8}, {"layers", 3}}),
         "\"layers\" must be a list"},
        {"grow after a cut-out",
         withLayer({{"shape", "circle"},
                    {"radius", 9},
                    {"subtract", {{"shape", "circle"}, {"radius", 3}}},
                    {"grow", 1}}),
         "\"grow\" applies to one shape"},
        {"shrunk union",
         withLayer({{"shape", "union"}, {"shapes", {{{"shape", "circle"}, {"radius", 3}}}}, {"grow", -1}}),
         "outwards only"},
        {"outlined union",
         withLayer({{"shape", "union"}, {"shapes", {{{"shape", "circle"}, {"radius", 3}}}}, {"outline", 1}}),
         "\"outline\" applies to one shape"},
        {"variables in a loop",
         {{"vars", {{"a", "$b"}, {"b", "$a"}}},
          {"sprites", {{{"name", "o"}, {"size", 8}, {"layers", {{{"shape", "rect"}, {"color", "$a"}}}}}}}},
         "sprite \"o\": variables refer to each other in a loop"},
        {"description vars not an object",
         {{"vars", 3}, {"sprites", json::array()}},
         "\"vars\" must be an object"},
    };
    for (const Case& c : cases) {
        const auto result = SpriteArt::Generate(c.description);
        EXPECT_FALSE(result.Ok()) << c.what;
        // One fault discards everything. In the "missing name" row the first sprite is valid, and
        // it must not be returned either.
        EXPECT_TRUE(result.sprites.empty()) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
}

// Every field of a valid sprite replaced by values of every other type: each run ends with a
// sprite or a message.
TEST(SpriteArtTest, AnyValueInAnyFieldGivesAResultNotACrash) {
    // Covers nested and repeated settings: single numbers, pairs, lists of points, a repeat block
    // and gradient stops, so the replacements below reach many different readers.
    const json base =
        OneSprite({{"name", "jewel"},
                   {"size", {48, 40}},
                   {"border", 4},
                   {"layers",
                    {{{"shape", "bevel"}, {"radius", 8}, {"color", "#48dbfb"}},
                     {{"shape", "polyline"},
                      {"points", {{2, 2}, {30, 9}}},
                      {"width", 3},
                      {"rotate", 20},
                      {"repeat", {{"count", 3}, {"step", {2, 9}}}}},
                     {{"shape", "roundrect"},
                      {"radius", {1, 2, 3, 4}},
                      {"gradient", {{"type", "radial"}, {"stops", {{0, "#fff"}, {1, "#0000"}}}}}}}}});
    const json odd[] = {nullptr,        "x", -1, 0, 1e9, 2.5, json::array(), json::array({1, 2}),
                        json::object(), true};
    // If the base itself failed, every mutation would fail as well and the loop would prove
    // nothing.
    ASSERT_TRUE(SpriteArt::Generate(base).Ok()) << SpriteArt::Generate(base).error;
    // Turns the description into a map from path to single value, such as "/sprites/0/size/0" to
    // 48. Only these innermost values get replaced, never a whole list or object.
    const json flat = base.flatten();
    int failures = 0;
    for (auto it = flat.begin(); it != flat.end(); ++it) {
        const json::json_pointer field(it.key());
        for (const json& value : odd) {
            json mutated = base;
            // Starts from a fresh copy each time, so exactly one value differs from the valid
            // description.
            mutated[field] = value;
            const auto result = SpriteArt::Generate(mutated);
            // Some replacements are valid where they land, such as 2.5 for a radius, so success is
            // accepted too.
            if (result.Ok()) continue;
            ++failures;
            // Once the name itself is replaced, the message can no longer say "jewel".
            if (it.key() != "/sprites/0/name") {
                EXPECT_NE(result.error.find("sprite \"jewel\": "), std::string::npos)
                    << it.key() << ": " << result.error;
            }
        }
    }
    // Guards against a generator that accepts anything, in which case the checks inside the loop
    // would never run.
    EXPECT_GT(failures, 0);
}

// A sprite starts from its template and overrides it field by field: "red" changes one variable,
// and "wide" changes the size but keeps the template's border. The single border number 5 applies
// to all four sides.
TEST(SpriteArtTest, TemplatesAndVariablesFillInSprites) {
    const json description = {{"templates",
                               {{"tile",
                                 {{"size", 16},
                                  {"border", 5},
                                  {"vars", {{"tint", "#00ff00"}}},
                                  {"layers", {{{"shape", "rect"}, {"color", "$tint"}}}}}}}},
                              {"sprites",
                               {{{"name", "green"}, {"template", "tile"}},
                                {{"name", "red"}, {"template", "tile"}, {"vars", {{"tint", "#ff0000"}}}},
                                {{"name", "wide"}, {"template", "tile"}, {"size", {32, 16}}}}}};
    const auto result = SpriteArt::Generate(description);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.sprites.size(), 3u);
    EXPECT_GT(PixelAt(*result.Find("green"), 8, 8).g, 0.99f);
    EXPECT_GT(PixelAt(*result.Find("red"), 8, 8).r, 0.99f);
    // Shows that the template's green was replaced by the sprite's own tint and not mixed with it.
    EXPECT_EQ(PixelAt(*result.Find("red"), 8, 8).g, 0.0f);
    const Engine::Sprite& wide = *result.Find("wide");
    EXPECT_EQ(wide.width, 32);
    EXPECT_EQ(wide.borderLeft, 5);
    EXPECT_EQ(wide.borderTop, 5);
    EXPECT_EQ(wide.borderRight, 5);
    EXPECT_EQ(wide.borderBottom, 5);
    EXPECT_EQ(result.Find("missing"), nullptr);
}

// A palette for the whole description, named through a sprite's own variable: how themes colour one set
// of sprites.
TEST(SpriteArtTest, DescriptionVariablesAreDefaultsThatSpriteVariablesMayName) {
    // A variable may name another. "plain" goes from $base to $blue to #0000ff. "red" sets its own
    // base to $red, which is found among the description's variables. The sprite called "red" and
    // the variable "red" have nothing to do with each other.
    const json description = {
        {"vars", {{"red", "#ff0000"}, {"blue", "#0000ff"}, {"base", "$blue"}}},
        {"templates", {{"tile", {{"size", 8}, {"layers", {{{"shape", "rect"}, {"color", "$base"}}}}}}}},
        {"sprites",
         {{{"name", "plain"}, {"template", "tile"}},
          {{"name", "red"}, {"template", "tile"}, {"vars", {{"base", "$red"}}}}}}};
    const auto result = SpriteArt::Generate(description);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_GT(PixelAt(*result.Find("plain"), 4, 4).b, 0.99f);
    EXPECT_GT(PixelAt(*result.Find("red"), 4, 4).r, 0.99f);
    EXPECT_EQ(PixelAt(*result.Find("red"), 4, 4).b, 0.0f);
}

// In unit space lengths are fractions of the side. At 24 the centre is 12 and the radius 6: row 3
// is 9 away and clear, row 7 is 5 away and solid. At 96 the radius is 24: row 12 is 36 away and
// clear, row 25 is 23 away and solid.
TEST(SpriteArtTest, UnitSpaceScalesWithTheSprite) {
    for (int side : {24, 96}) {
        const json d =
            OneSprite({{"name", "dot"},
                       {"size", side},
                       {"space", "unit"},
                       {"layers", {{{"shape", "circle"}, {"center", {0.5, 0.5}}, {"radius", 0.25}}}}});
        const auto result = SpriteArt::Generate(d);
        ASSERT_TRUE(result.Ok()) << result.error;
        const Engine::Sprite& image = *result.sprites[0];
        EXPECT_EQ(AlphaAt(image, side / 2, side / 2), 255);
        EXPECT_EQ(AlphaAt(image, side / 2, side / 8), 0) << "radius is a quarter of the side";
        EXPECT_EQ(AlphaAt(image, side / 2, side / 2 - side / 4 + 1), 255);
    }
}

TEST(SpriteArtTest, ColourAdjustmentsApplyInAFixedOrder) {
    // A JSON object here does not keep the order its keys were written in, so the order of the
    // adjustments has to come from the generator.
    const json d = OneSprite(
        {{"name", "tint"},
         {"size", 4},
         {"layers",
          {{{"shape", "rect"}, {"color", {{"alpha", 0.5}, {"color", "#808080"}, {"lighten", 0.5}}}}}}});
    const auto result = SpriteArt::Generate(d);
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto c = PixelAt(*result.sprites[0], 1, 1);
    // #808080 is about 0.5, and lightening by 0.5 goes half of the way to white: 0.5 + 0.5 * 0.5 =
    // 0.75. The colour reads back without the alpha multiplied in, which would have given about
    // 0.375.
    EXPECT_NEAR(c.r, 0.75f, 0.01f);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

// Every part is within its own limit: a side of 2048 and 1024 points per polygon. Only the product
// is too large, since testing each pixel against each edge comes to about 4.3 billion steps per
// layer. The limit therefore has to be on the work and not on single fields.
TEST(SpriteArtTest, RunawayDrawingWorkIsRefused) {
    json layers = json::array();
    json poly = {{"shape", "polygon"}, {"points", json::array()}};
    // The two multipliers scatter the points over the full 2048 range, so the polygon spans nearly
    // the whole sprite and cannot be made cheap by a small bounding box.
    for (int i = 0; i < 1024; ++i) poly["points"].push_back({(i * 37) % 2048, (i * 91) % 2048});
    for (int i = 0; i < 4; ++i) layers.push_back(poly);
    const auto result =
        SpriteArt::Generate(OneSprite({{"name", "heavy"}, {"size", 2048}, {"layers", layers}}));
    EXPECT_FALSE(result.Ok());
    // The layer number is left out, because the test does not fix which of the four uses up the
    // allowance.
    EXPECT_NE(result.error.find("sprite \"heavy\": layer "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("too much drawing work"), std::string::npos) << result.error;
}

// Repeats of unions of repeats multiply; the shape must be refused before it fills memory.
TEST(SpriteArtTest, ShapesThatMultiplyWithoutBoundAreRefused) {
    json shape = {{"shape", "star"}, {"tips", 64}, {"radius", 10}, {"inner", 5}};
    // Each level doubles the shape and repeats it 360 times, a factor of 720. Six levels make
    // 720^6, about 1.4 * 10^17 stars, while the JSON holds only 64. The size therefore has to be
    // judged while expanding or before, not after.
    for (int level = 0; level < 6; ++level) {
        shape = {{"shape", "union"}, {"shapes", json::array({shape, shape})}, {"repeat", {{"count", 360}}}};
    }
    const auto result =
        SpriteArt::Generate(OneSprite({{"name", "bloom"}, {"size", 64}, {"layers", {shape}}}));
    EXPECT_FALSE(result.Ok());
    // Refused with the sprite and layer named, like an ordinary fault, and not through a failed
    // allocation.
    EXPECT_NE(result.error.find("sprite \"bloom\": layer 0: "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("too complex"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace EngineTests
