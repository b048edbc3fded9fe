#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Places the active children of its object in rows of `columns` cells of `cellSize`, `spacing` apart,
/// the grid centred horizontally and hanging from the top edge. Arranged every frame, since children
/// come and go (cards copied from a template at run time).
class GridLayoutGroup : public Component {
public:
    ENGINE_COMPONENT_CLONE(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 2;

    /// Places the children now.
    void Arrange();
    void OnEnable() override { Arrange(); }
    void Update(float) override { Arrange(); }
};

}  // namespace Engine
