/*
 * Lays out a column of children by moving a cursor down past each one placed.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void VerticalLayoutGroup::Arrange() {
    SceneObject* owner = GetSceneObject();
    if (!owner) return;
    float y = -paddingTop;
    for (size_t i = 0; i < owner->ChildCount(); ++i) {
        SceneObject* child = owner->Child(i);
        RectTransform* rect = child->GetRectTransform();
        if (!child->ActiveSelf() || !rect) continue;
        // Both anchors coincide, so SizeDelta().y below is the child's full height.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, y});
        // With paddingTop 10, spacing 5 and heights of 40, y runs -10, -55, -100.
        y -= rect->SizeDelta().y + spacing;
    }
}

}  // namespace Engine
