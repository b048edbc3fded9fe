#include "src/ui/UIExtentions.h"

#include "engine/core/Scene.h"

namespace Tilvane {

void UIExtentions::ClearAllChild(Engine::SceneObject* obj) {
    if (!obj || obj->ChildCount() == 0) return;
    for (size_t i = 0; i < obj->ChildCount(); ++i) obj->GetScene()->Destroy(obj->Child(i));
}

}  // namespace Tilvane
