/*
 * Keeps a tray slot's reference to its shape and treats a shape whose destruction has been
 * requested as gone.
 */
#include "src/game/ShapeContainer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/BlockShape.h"

namespace Tilvane {

void ShapeContainer::Awake() {
    if (!blockParent) blockParent = GetSceneObject()->GetRectTransform();
}

BlockShape* ShapeContainer::HeldShape() const {
    BlockShape* shape = blockShape.Get();
    // Destruction can be requested on the component or on its object, so both are asked.
    if (!shape || shape->IsDestroyRequested() || shape->GetSceneObject()->IsDestroyRequested()) return nullptr;
    return shape;
}

void ShapeContainer::Reset() {
    if (BlockShape* shape = HeldShape()) shape->GetSceneObject()->GetScene()->Destroy(shape->GetSceneObject());
    blockShape = nullptr;
}

}  // namespace Tilvane
