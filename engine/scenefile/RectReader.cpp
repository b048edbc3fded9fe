/*
 * Reads a rectangle's JSON into a patch of optional values, where an absent key stays unset. Apply
 * puts that patch on a transform at once, while other callers can keep it for later. Keys are read
 * in a fixed order, whatever their order in the file, so the later, more specific ones win.
 */
#include "engine/scenefile/RectReader.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectPatch.h"

namespace Engine {

namespace {

// Leaves out untouched when the key is absent, so a value set by an earlier key survives.
template <class V>
std::string ReadKey(const SceneJson& rect, const char* key, std::optional<V>& out) {
    if (!rect.contains(key)) return {};
    V value{};
    std::string fault = FieldCodec::Read(rect[key], value);
    if (!fault.empty()) return std::string(key) + ": " + fault;
    out = value;
    return {};
}

}  // namespace

std::string RectReader::Apply(const SceneJson& rect, RectTransform& t) {
    RectPatch patch;
    std::string fault = Read(rect, patch);
    // Runs only after the whole object has been read, so a fault leaves the transform as it was.
    if (fault.empty()) patch.ApplyTo(t);
    return fault;
}

std::string RectReader::Read(const SceneJson& rect, RectPatch& patch) {
    if (!rect.is_object()) return "expected an object";
    static const char* const kKeys[] = {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size",
                                        "offsetMin", "offsetMax", "stretch", "scale", "rotation"};
    for (const auto& item : rect.items()) {
        bool known = item.key().rfind("//", 0) == 0;
        for (const char* key : kKeys) known = known || item.key() == key;
        if (!known) return "unknown key \"" + item.key() + "\"";
    }

    RectPatch p;
    std::optional<Vector2> anchor;
    std::optional<Vector3> scale;
    std::string fault;
    if (!(fault = ReadKey(rect, "anchor", anchor)).empty()) return fault;
    // Sets both corners, which the next two keys may replace one by one: anchor [0.5, 1] with
    // anchorMin [0, 1] gives (0, 1) and (0.5, 1).
    if (anchor) p.anchorMin = p.anchorMax = anchor;
    if (!(fault = ReadKey(rect, "anchorMin", p.anchorMin)).empty()) return fault;
    if (!(fault = ReadKey(rect, "anchorMax", p.anchorMax)).empty()) return fault;
    if (!(fault = ReadKey(rect, "pivot", p.pivot)).empty()) return fault;
    if (!(fault = ReadKey(rect, "position", p.position)).empty()) return fault;
    if (!(fault = ReadKey(rect, "size", p.size)).empty()) return fault;

    if (rect.contains("stretch")) {
        const SceneJson& stretch = rect["stretch"];
        float inset = 0;
        if (stretch.is_number()) {
            if (!(fault = FieldCodec::Read(stretch, inset)).empty()) return "stretch: " + fault;
        } else if (!stretch.is_boolean() || !stretch.get<bool>()) {
            return "stretch: expected true or an inset";
        }
        // Replaces anchors read above, while offsetMin and offsetMax below can still replace its
        // insets. An inset of 20 gives offsets (20, 20) and (-20, -20); true gives zero.
        p.anchorMin = Vector2{0, 0};
        p.anchorMax = Vector2{1, 1};
        p.offsetMin = Vector2{inset, inset};
        p.offsetMax = Vector2{-inset, -inset};
    }
    if (!(fault = ReadKey(rect, "offsetMin", p.offsetMin)).empty()) return fault;
    if (!(fault = ReadKey(rect, "offsetMax", p.offsetMax)).empty()) return fault;

    if (!(fault = ReadKey(rect, "scale", scale)).empty()) return fault;
    // Two numbers leave depth unscaled: [2, 2] becomes (2, 2, 1).
    if (scale) p.scale = Vector3{scale->x, scale->y, rect["scale"].size() == 3 ? scale->z : 1.0f};
    if (!(fault = ReadKey(rect, "rotation", p.rotation)).empty()) return fault;
    patch = p;
    return {};
}

}  // namespace Engine
