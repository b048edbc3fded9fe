/*
 * Lays out the active children that have a layout rectangle, in child order, by overwriting their
 * anchors, pivot, size and position on each call. Hidden children take no cell, so the ones after
 * them close the gap.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void GridLayoutGroup::Arrange() {
    SceneObject* owner = GetSceneObject();
    if (!owner) return;
    const int perRow = std::max(1, columns);
    int shown = 0;
    for (size_t i = 0; i < owner->ChildCount(); ++i) shown += owner->Child(i)->ActiveSelf() ? 1 : 0;
    // A grid with fewer children than columns is centred on the cells it fills. With 100 by 100
    // cells, no spacing, 2 columns and 3 children, the width is 200: the children land at (-100,
    // 0), (0, 0) and (-100, -100).
    const int used = std::min(perRow, shown);
    const float rowWidth =
        static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(0, used - 1)) * spacing.x;
    int index = 0;
    for (size_t i = 0; i < owner->ChildCount(); ++i) {
        SceneObject* child = owner->Child(i);
        RectTransform* rect = child->GetRectTransform();
        if (!child->ActiveSelf() || !rect) continue;
        const int column = index % perRow, row = index / perRow;
        ++index;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition({-rowWidth / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
                                   -static_cast<float>(row) * (cellSize.y + spacing.y)});
    }
}

}  // namespace Engine
