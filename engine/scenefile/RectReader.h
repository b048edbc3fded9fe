#pragma once
#include <string>

#include "engine/scenefile/FieldCodec.h"

namespace Engine {

class RectTransform;
struct RectPatch;

/// Places a layout rectangle from a window file's `rect` object: `anchor` (both anchors at one point) or
/// `anchorMin`/`anchorMax`, `pivot`, `position` (with depth when three numbers), `size`, then
/// `offsetMin`/`offsetMax` (which depend on the anchors), `stretch` (fill the parent; a number insets
/// every side), `scale` and `rotation` (degrees about the view axis). Answers "" or the fault, prefixed
/// with the key.
class RectReader {
public:
    static std::string Apply(const SceneJson& rect, RectTransform& transform);
    /// Reads the same object into a patch, to be applied later (a `rectLandscape`).
    static std::string Read(const SceneJson& rect, RectPatch& patch);
};

}  // namespace Engine
