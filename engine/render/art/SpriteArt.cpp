/*
 * Turns a JSON description into painted sprites, one list entry after another. Each entry is first
 * flattened: its template's fields, then its own over them, then variables replaced. The flat
 * entry is checked and painted layer by layer on a canvas of its own. Sprites finished so far are
 * handed to the next one, so an image layer can show only those listed before it. Pixel and work
 * totals run across the whole description. A fault is thrown from wherever it is found and ends as
 * the result's error text, with no sprites kept.
 */
#include "engine/render/art/SpriteArt.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/render/art/SpriteDescriptionError.h"
#include "engine/render/art/SpriteLayerReader.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr size_t kMaxSprites = 1000;
constexpr size_t kMaxLayers = 256;
// Summed over all sprites, not per sprite: eight of 2048 by 2048 reach it exactly.
constexpr double kMaxPixels = 32.0 * 1024 * 1024;
// Pixels times shape complexity; the game's own set needs a few percent of it.
constexpr double kWorkBudget = 1.0e9;
constexpr int kMaxNesting = 64;
constexpr int kMaxReferenceHops = 16;

[[noreturn]] void Fail(const std::string& message) { throw SpriteDescriptionError(message); }

const json* Field(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// The whole string must be the reference: a lone "$" and a "$" further inside a text stay as
// written.
bool IsReference(const json& value) {
    return value.is_string() && value.get_ref<const std::string&>().size() >= 2 &&
           value.get_ref<const std::string&>()[0] == '$';
}

// Works in place on values and leaves object keys alone. The depth limit keeps a deeply nested
// description from exhausting the stack.
void Substitute(json& value, const json& vars, int depth) {
    if (depth > kMaxNesting) Fail("nested too deeply");
    if (value.is_string()) {
        // A variable may name another one, as a palette entry named by a sprite's variable.
        for (int hops = 0; IsReference(value); ++hops) {
            // Counts replacements already made, so a chain of 16 references resolves and a 17th
            // fails. Two variables naming each other end here.
            if (hops == kMaxReferenceHops) Fail("variables refer to each other in a loop");
            const std::string name = value.get_ref<const std::string&>().substr(1);
            auto it = vars.find(name);
            if (it == vars.end()) Fail("unknown variable \"$" + name + "\"");
            value = *it;
        }
    } else if (value.is_structured()) {
        for (auto& child : value) Substitute(child, vars, depth + 1);
    }
}

/// The sprite with its template's fields filled in and its variables replaced.
json Expanded(const json& entry, const json* templates, const json& globals) {
    json sprite = json::object();
    // A copy, so one sprite's variables never leak into the next.
    json vars = globals;
    if (const json* name = Field(entry, "template")) {
        if (!name->is_string()) Fail("\"template\" must be a name");
        const std::string key = name->get<std::string>();
        const json* found = templates ? Field(*templates, key.c_str()) : nullptr;
        if (!found) Fail("unknown template \"" + key + "\"");
        if (!found->is_object()) Fail("template \"" + key + "\" must be an object");
        for (auto it = found->begin(); it != found->end(); ++it) {
            // Without "template" here there is no chain of templates to follow, and a shared
            // "name" would clash between sprites.
            if (it.key() == "name" || it.key() == "template")
                Fail("template \"" + key + "\" may not set \"" + it.key() + "\"");
            if (it.key() == "vars") {
                if (!it->is_object()) Fail("\"vars\" must be an object");
                for (auto v = it->begin(); v != it->end(); ++v) vars[v.key()] = *v;
            } else {
                sprite[it.key()] = *it;
            }
        }
    }
    // Runs after the template so that the entry wins. A field is replaced whole: the entry's own
    // "layers" drops the template's list. Variables merge one by one: with "base" red in the
    // description and blue in the template, a sprite that sets none gets blue.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "template") continue;
        if (it.key() == "vars") {
            if (!it->is_object()) Fail("\"vars\" must be an object");
            for (auto v = it->begin(); v != it->end(); ++v) vars[v.key()] = *v;
        } else {
            sprite[it.key()] = *it;
        }
    }
    // Has to wait until all three sets of variables are merged; this is how a template's "$base"
    // picks up the sprite's own value.
    Substitute(sprite, vars, 0);
    return sprite;
}

// Compares as long long before narrowing, so a huge number cannot wrap into range. A fraction is
// refused, even 64.0.
int Side(const json& v) {
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > SpriteArt::MaxSide) {
        Fail("\"size\" must be whole numbers from 1 to " + std::to_string(SpriteArt::MaxSide));
    }
    return static_cast<int>(v.get<long long>());
}

/// Sets the sprite's nine-slice insets from "border" ([left, top, right, bottom] or one number).
void ReadBorder(const json& sprite, Sprite& out) {
    const json* v = Field(sprite, "border");
    if (!v) return;
    int b[4];
    auto inset = [&](const json& x) {
        if (!x.is_number_integer() || x.get<long long>() < 0 || x.get<long long>() > SpriteArt::MaxSide) {
            Fail("\"border\" must be whole numbers of pixels, not negative");
        }
        return static_cast<int>(x.get<long long>());
    };
    if (v->is_array() && v->size() == 4) {
        for (size_t i = 0; i < 4; ++i) b[i] = inset((*v)[i]);
    } else if (v->is_number()) {
        b[0] = b[1] = b[2] = b[3] = inset(*v);
    } else {
        Fail("\"border\" must be a number or [left, top, right, bottom]");
    }
    // Opposite insets may meet but not overlap: a sprite 10 wide accepts 5 and 5, which leaves no
    // middle. The sums are at most 4096, so they cannot overflow.
    if (b[0] + b[2] > out.width || b[1] + b[3] > out.height) Fail("\"border\" is larger than the sprite");
    out.borderLeft = static_cast<float>(b[0]);
    out.borderTop = static_cast<float>(b[1]);
    out.borderRight = static_cast<float>(b[2]);
    out.borderBottom = static_cast<float>(b[3]);
}

// Expects the flat entry from Expanded and adds this sprite's share to the caller's running pixels
// and work.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, const json& sprite, const SpriteArtResult& earlier,
                                   double& pixels, double& work) {
    static constexpr std::string_view keys[] = {"name", "size", "border", "space", "layers"};
    // Expanded has already taken out "template" and "vars", so anything beyond these five is a
    // mistake.
    for (auto it = sprite.begin(); it != sprite.end(); ++it) {
        if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys)) {
            Fail("unknown field \"" + it.key() + "\"");
        }
    }
    const json* size = Field(sprite, "size");
    if (!size) Fail("missing \"size\"");
    int width = 0, height = 0;
    if (size->is_array() && size->size() == 2) {
        width = Side((*size)[0]);
        height = Side((*size)[1]);
    } else if (size->is_number()) {
        width = height = Side(*size);
    } else {
        Fail("\"size\" must be a number or [width, height]");
    }
    // Counted before the canvas is created, so an oversized set fails before its memory is asked
    // for.
    pixels += static_cast<double>(width) * height;
    if (pixels > kMaxPixels) Fail("the sprites together are too large");
    bool unit = false;
    if (const json* space = Field(sprite, "space")) {
        if (*space == "unit")
            unit = true;
        else if (*space != "pixel")
            Fail("\"space\" must be \"pixel\" or \"unit\"");
    }
    auto out = std::make_shared<Sprite>();
    out->name = name;
    out->width = width;
    out->height = height;
    // Needs width and height set above, as the insets are checked against them.
    ReadBorder(sprite, *out);
    const json* layers = Field(sprite, "layers");
    if (!layers || !layers->is_array()) Fail("\"layers\" must be a list");
    if (layers->size() > kMaxLayers) Fail("more than " + std::to_string(kMaxLayers) + " layers");
    ArtCanvas canvas(width, height);
    // The reader gets what earlier sprites left over: after 4e8 units of work, this one may spend
    // 6e8.
    SpriteLayerReader reader(canvas, unit, kWorkBudget - work, &earlier);
    for (size_t i = 0; i < layers->size(); ++i) {
        try {
            reader.PaintLayer((*layers)[i]);
        } catch (const SpriteDescriptionError& e) {
            // Thrown again with the layer's index in front; Generate adds the sprite, giving
            // "sprite "x": layer 2: ...".
            Fail("layer " + std::to_string(i) + ": " + e.what());
        }
    }
    work += reader.WorkSpent();
    if (std::string error = canvas.Error(); !error.empty()) Fail(error);
    canvas.CopyTo(*out);
    return out;
}

}  // namespace

// Generate refuses duplicate names, so the first match is the only one. The result still owns the
// sprite, so the pointer must not outlive it.
const Sprite* SpriteArtResult::Find(std::string_view name) const {
    for (const auto& s : sprites) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

SpriteArtResult SpriteArt::Generate(const json& description) {
    SpriteArtResult result;
    // Follows what is being read, so the handlers below can say where a fault lies.
    std::string label = "sprite description";
    try {
        if (!description.is_object()) Fail("must be a JSON object");
        const json* sprites = Field(description, "sprites");
        if (!sprites || !sprites->is_array()) Fail("\"sprites\" must be a list");
        if (sprites->size() > kMaxSprites) Fail("more than " + std::to_string(kMaxSprites) + " sprites");
        const json* templates = Field(description, "templates");
        if (templates && !templates->is_object()) Fail("\"templates\" must be an object");
        const json* vars = Field(description, "vars");
        if (vars && !vars->is_object()) Fail("\"vars\" must be an object");
        const json globals = vars ? *vars : json::object();
        std::set<std::string> names;
        double pixels = 0, work = 0;
        for (size_t i = 0; i < sprites->size(); ++i) {
            const json& entry = (*sprites)[i];
            // The index serves until the name is known: a third entry without one reports "sprite
            // #2".
            label = "sprite #" + std::to_string(i);
            if (!entry.is_object()) Fail("must be an object");
            const json* name = Field(entry, "name");
            if (!name) Fail("missing \"name\"");
            if (!name->is_string() || name->get<std::string>().empty())
                Fail("\"name\" must be a non-empty text");
            label = "sprite \"" + name->get<std::string>() + "\"";
            if (!names.insert(name->get<std::string>()).second) Fail("the name is used twice");
            // The sprite is appended after MakeSprite returns, so the list does not change while
            // the layers look up earlier sprites in it. The name comes from the raw entry, so a
            // "$" in it is not replaced.
            result.sprites.push_back(
                MakeSprite(name->get<std::string>(), Expanded(entry, templates, globals), result, pixels, work));
        }
    } catch (const SpriteDescriptionError& e) {
        // Sprites painted before the fault are dropped too, so a caller never sees half a set.
        result.sprites.clear();
        result.error = label + ": " + e.what();
    } catch (const std::exception& e) {
        // Out of memory or a JSON access this reader failed to guard: still a message, not a crash.
        result.sprites.clear();
        result.error = label + ": " + e.what();
    }
    return result;
}

}  // namespace Engine
