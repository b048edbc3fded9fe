#pragma once
#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace Tilvane::Utils {

/// Copies of a rectangle with one field replaced, and the rectangles that hold given ones.
class RectUtils {
public:
    /// The smallest rectangle holding the four corners (x and y; a rotated element's corners included).
    static Engine::Rect Bounding(const std::array<Engine::Vector3, 4>& corners) {
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Engine::Vector3& c : corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    /// The smallest rectangle holding both.
    static Engine::Rect Union(Engine::Rect a, Engine::Rect b) {
        const float minX = std::min(a.x, b.x), minY = std::min(a.y, b.y);
        return {minX, minY, std::max(a.x + a.width, b.x + b.width) - minX,
                std::max(a.y + a.height, b.y + b.height) - minY};
    }
    static Engine::Rect WithNewX(Engine::Rect r, float x) { return {x, r.y, r.width, r.height}; }
    static Engine::Rect WithNewY(Engine::Rect r, float y) { return {r.x, y, r.width, r.height}; }
    static Engine::Rect WithNewWidth(Engine::Rect r, float width) { return {r.x, r.y, width, r.height}; }
    static Engine::Rect WithNewHeight(Engine::Rect r, float height) { return {r.x, r.y, r.width, height}; }
};

}  // namespace Tilvane::Utils
