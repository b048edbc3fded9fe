#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

void VerticalLayoutGroup::Arrange() {
    SceneObject* self = GetSceneObject();
    if (!self) return;
    float top = paddingTop_;
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        SceneObject* child = self->Child(i);
        RectTransform* rect = child->GetRectTransform();
        if (!rect || !child->ActiveSelf() || child->IsDestroyRequested()) continue;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -top});
        top += rect->SizeDelta().y + spacing_;
    }
}

}  // namespace Engine
