#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/game/BlockShape.h"

namespace Engine {
class RectTransform;
}

namespace Tilvane {

class BlockShape;

/// One tray slot: holds at most one resting shape, centred on the slot's own rectangle.
class ShapeContainer : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ShapeContainer)

    /// Destroys the held shape, if any, and forgets it.
    void Reset();
    /// The held shape; a shape already destroyed (even before the end of the frame) counts as none.
    BlockShape* HeldShape() const;
    bool IsEmpty() const { return HeldShape() == nullptr; }

    Engine::Ref<Engine::RectTransform> blockParent;
    Engine::Ref<BlockShape> blockShape;

    void Awake() override;
};

}  // namespace Tilvane
