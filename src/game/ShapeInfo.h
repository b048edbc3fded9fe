#pragma once
#include <string>

namespace Tilvane {

/// One tray slot of a saved game; an empty slot has no name.
struct ShapeInfo {
    bool isAdvanceShape = false;
    std::string shapeName;
    /// Degrees about the screen axis, 0 up to 360.
    float shapeRotation = 0;

    ShapeInfo() = default;
    ShapeInfo(bool advance, std::string name, float rotation)
        : isAdvanceShape(advance), shapeName(std::move(name)), shapeRotation(rotation) {}
};

}  // namespace Tilvane
