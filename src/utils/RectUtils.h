#pragma once
#include "engine/core/Math.h"

namespace Tilvane::Utils {

/// Copies of a rectangle with one field replaced.
class RectUtils {
public:
    static Engine::Rect WithNewX(Engine::Rect r, float x) { return {x, r.y, r.width, r.height}; }
    static Engine::Rect WithNewY(Engine::Rect r, float y) { return {r.x, y, r.width, r.height}; }
    static Engine::Rect WithNewWidth(Engine::Rect r, float width) { return {r.x, r.y, width, r.height}; }
    static Engine::Rect WithNewHeight(Engine::Rect r, float height) { return {r.x, r.y, r.width, height}; }
};

}  // namespace Tilvane::Utils
