#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class RectTransform;

/// Some of a layout rectangle's fields, each optional: what a window file's `rect` object sets, kept so it
/// can be applied later (a landscape layout) and undone by a patch of the values it replaced.
struct RectPatch {
    std::optional<Vector2> anchorMin, anchorMax, pivot;
    std::optional<Vector3> position;
    std::optional<Vector2> size, offsetMin, offsetMax;
    std::optional<Vector3> scale;
    std::optional<float> rotation;

    /// Sets the fields present, in the order the file format reads them: anchors, pivot, position, size,
    /// then the offsets (which depend on the anchors and change position and size), scale, rotation.
    void ApplyTo(RectTransform& rect) const;
    /// The values `rect` has now of every field ApplyTo would change; applying it undoes ApplyTo exactly.
    RectPatch Capture(const RectTransform& rect) const;
    bool Empty() const;
};

}  // namespace Engine
