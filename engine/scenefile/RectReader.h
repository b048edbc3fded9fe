#pragma once
#include <string>

#include "engine/scenefile/FieldCodec.h"

namespace Engine {

class RectTransform;

/// Places a layout rectangle from a window file's `rect` object: `anchor` (both anchors at one point) or
/// `anchorMin`/`anchorMax`, `pivot`, `position` (with depth when three numbers), `size`, then
/// `offsetMin`/`offsetMax` (which depend on the anchors), `stretch` (fill the parent; a number insets
/// every side), `scale` and `rotation` (degrees about the view axis). Answers "" or the fault, prefixed
/// with the key.
class RectReader {
public:
    static std::string Apply(const SceneJson& rect, RectTransform& transform);
};

}  // namespace Engine
