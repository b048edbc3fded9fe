#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/game/GridFitCheck.h"
#include "src/game/PlayContext.h"

namespace Engine {
class Transform;
}

namespace Tilvane {

class Block;
class BlockShape;

/// Whether a shape could be placed anywhere on the board as it lies now (or, where the mode allows
/// rotation, in any of the four orientations). The answer is the one a drop would give: an invisible copy of
/// the shape is moved over the free cells and each of its cells asks the point query for the cell under it.
/// When the board and the shape form a regular grid the same answer is computed on the grid directly.
class BlockShapePlacementChecker : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BlockShapePlacementChecker)

    /// The game whose board is probed: its mode's settings and board rules.
    virtual PlayContext Context() const { return PlayContext::Game(); }
    bool CheckShapeCanbePlaced(BlockShape* blockShape);
    /// Readies the fit test for a shape just made, so that its checks find its orientations worked out.
    void PrepareShape(const BlockShape* blockShape);
    /// The point-query method itself: a hidden copy probed on every free cell.
    bool CheckShapeCanbePlacedByPointQuery(BlockShape* blockShape);
    /// Whether the probe copy fits with its first cell on the world point `blockPosition`.
    bool CheckCanPlaceShapeAtPosition(Engine::Vector3 blockPosition);
    Block* GetHittingBlock(const Engine::Transform* draggingBlock) const;

    std::vector<Engine::Ref<Engine::Transform>> activeBlocks;
    Engine::Ref<Engine::Transform> shapeClone;

private:
    bool RotationAllowed() const;
    bool ScanBoard();
    GridFitCheck grid_;
};

}  // namespace Tilvane
