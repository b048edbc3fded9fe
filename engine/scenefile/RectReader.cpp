#include "engine/scenefile/RectReader.h"

#include "engine/core/Transform.h"

namespace Engine {

namespace {

template <class V>
std::string ReadKey(const SceneJson& rect, const char* key, V& out, bool& present) {
    present = rect.contains(key);
    if (!present) return {};
    std::string fault = FieldCodec::Read(rect[key], out);
    return fault.empty() ? fault : std::string(key) + ": " + fault;
}

}  // namespace

std::string RectReader::Apply(const SceneJson& rect, RectTransform& t) {
    if (!rect.is_object()) return "expected an object";
    static const char* const kKeys[] = {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size",
                                        "offsetMin", "offsetMax", "stretch", "scale", "rotation"};
    for (const auto& item : rect.items()) {
        bool known = item.key().rfind("//", 0) == 0;
        for (const char* key : kKeys) known = known || item.key() == key;
        if (!known) return "unknown key \"" + item.key() + "\"";
    }

    bool present = false;
    Vector2 v2;
    Vector3 v3;
    std::string fault;
    if (!(fault = ReadKey(rect, "anchor", v2, present)).empty()) return fault;
    if (present) t.SetAnchors(v2, v2);
    if (!(fault = ReadKey(rect, "anchorMin", v2, present)).empty()) return fault;
    if (present) t.SetAnchorMin(v2);
    if (!(fault = ReadKey(rect, "anchorMax", v2, present)).empty()) return fault;
    if (present) t.SetAnchorMax(v2);
    if (!(fault = ReadKey(rect, "pivot", v2, present)).empty()) return fault;
    if (present) t.SetPivot(v2);
    if (!(fault = ReadKey(rect, "position", v3, present)).empty()) return fault;
    if (present) t.SetAnchoredPosition3D(v3);
    if (!(fault = ReadKey(rect, "size", v2, present)).empty()) return fault;
    if (present) t.SetSizeDelta(v2);

    if (rect.contains("stretch")) {
        const SceneJson& stretch = rect["stretch"];
        float inset = 0;
        if (stretch.is_number()) {
            if (!(fault = FieldCodec::Read(stretch, inset)).empty()) return "stretch: " + fault;
        } else if (!stretch.is_boolean() || !stretch.get<bool>()) {
            return "stretch: expected true or an inset";
        }
        t.SetAnchors({0, 0}, {1, 1});
        t.SetOffsetMin({inset, inset});
        t.SetOffsetMax({-inset, -inset});
    }
    if (!(fault = ReadKey(rect, "offsetMin", v2, present)).empty()) return fault;
    if (present) t.SetOffsetMin(v2);
    if (!(fault = ReadKey(rect, "offsetMax", v2, present)).empty()) return fault;
    if (present) t.SetOffsetMax(v2);

    if (!(fault = ReadKey(rect, "scale", v3, present)).empty()) return fault;
    if (present) t.SetLocalScale({v3.x, v3.y, rect["scale"].size() == 3 ? v3.z : 1.0f});
    float rotation = 0;
    if (!(fault = ReadKey(rect, "rotation", rotation, present)).empty()) return fault;
    if (present) t.SetLocalEulerAngles({0, 0, rotation});
    return {};
}

}  // namespace Engine
