#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class BlockShapesController;

/// The tray below the board: three rounded slots, each a `ShapeContainer` named "TraySlot0" to
/// "TraySlot2" from the left, on an object "Tray" that carries the `BlockShapesController` and its
/// `BlockShapePlacementChecker`.
class ShapeTrayBuilder {
public:
    static constexpr int kSlotCount = 3;

    static BlockShapesController* Build(Engine::Scene& scene, Engine::SceneObject* screen);
};

}  // namespace Tilvane
