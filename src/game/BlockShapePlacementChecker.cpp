/*
 * Decides whether a shape still has a landing place on the board. The question goes to `grid_`
 * first; without a verdict from it, a copy of the shape is laid over the free cells and tested
 * with physics point queries. That slower path shares `activeBlocks` and `shapeClone` between its
 * steps, so `ScanBoard` relies on the copy having been set up beforehand.
 */
#include "src/game/BlockShapePlacementChecker.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BoardRules.h"

namespace Tilvane {

bool BlockShapePlacementChecker::RotationAllowed() const {
    const GameModeSettings* mode = Context().mode;
    return mode && mode->allowRotation;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlaced(BlockShape* blockShape) {
    if (!blockShape) return false;
    BoardRules* gamePlay = Context().rules;
    // An empty optional means no verdict and falls through to the point query; a contained false
    // is a verdict and is returned as it is.
    if (gamePlay)
        if (std::optional<bool> fits = grid_.CanPlace(*blockShape, *GetTransform(), *gamePlay, RotationAllowed()))
            return *fits;
    return CheckShapeCanbePlacedByPointQuery(blockShape);
}

void BlockShapePlacementChecker::PrepareShape(const BlockShape* blockShape) {
    if (BoardRules* rules = Context().rules; rules && blockShape)
        grid_.Prepare(*blockShape, *GetTransform(), *rules, RotationAllowed());
}

bool BlockShapePlacementChecker::CheckShapeCanbePlacedByPointQuery(BlockShape* blockShape) {
    if (!blockShape) return false;
    activeBlocks.clear();
    Engine::Scene* scene = GetSceneObject()->GetScene();
    Engine::SceneObject* copy = scene->Instantiate(*blockShape->GetSceneObject(), GetSceneObject(), false);
    Engine::Transform* clone = copy->GetTransform();
    shapeClone = clone;
    clone->SetPosition({0, 0, 0});
    clone->SetLocalEulerAngles({0, 0, 0});
    // Shapes in the tray rest below board size, which would draw the cells closer together than
    // the board's and let two of them hit one block.
    clone->SetLocalScale(Engine::Vector3::One());
    clone->SetLocalEulerAngles(blockShape->GetTransform()->LocalEulerAngles());
    for (size_t i = 0; i < copy->ChildCount(); ++i) {
        Engine::SceneObject* child = copy->Child(i);
        if (!child->ActiveSelf()) continue;
        activeBlocks.emplace_back(child->GetTransform());
        if (auto* image = child->GetComponent<Engine::Image>()) image->SetEnabled(false);
    }

    bool fits = false;
    if (!RotationAllowed()) {
        fits = ScanBoard();
    } else {
        // These angles replace the shape's own turn: 0, 90, 180, 270, stopping at the first that
        // fits.
        for (int k = 0; k < 4 && !fits; ++k) {
            clone->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(k)});
            fits = ScanBoard();
        }
    }
    scene->Destroy(copy);
    return fits;
}

bool BlockShapePlacementChecker::ScanBoard() {
    BoardRules* gamePlay = Context().rules;
    if (!gamePlay) return false;
    for (auto& row : gamePlay->allRows)
        for (auto& cell : row)
            if (cell && cell->isAvailable && CheckCanPlaceShapeAtPosition(cell->GetTransform()->Position()))
                return true;
    return false;
}

bool BlockShapePlacementChecker::CheckCanPlaceShapeAtPosition(Engine::Vector3 blockPosition) {
    if (activeBlocks.empty() || !shapeClone || !activeBlocks[0]) return false;
    Engine::Transform* clone = shapeClone.Get();
    // Moves the root so that the first active cell lands on the target. With the root at (0, 0),
    // that cell at (-1, 1) and the target (3, 2), the root goes to (4, 1). The offset is measured
    // anew each time because a turn changes it.
    clone->SetPosition(blockPosition + (clone->Position() - activeBlocks[0]->Position()));
    std::vector<Block*> cells;
    cells.reserve(activeBlocks.size());
    for (auto& t : activeBlocks) {
        Block* b = GetHittingBlock(t.Get());
        // Two cells on one block would pass off too small a space as a fit.
        if (!b || std::find(cells.begin(), cells.end(), b) != cells.end()) return false;
        cells.push_back(b);
    }
    return true;
}

Block* BlockShapePlacementChecker::GetHittingBlock(const Engine::Transform* draggingBlock) const {
    if (!draggingBlock) return nullptr;
    Engine::Vector3 point = draggingBlock->Position();
    // With no direction the ray tests just this point; filled cells have their hit area disabled,
    // so they yield null.
    Engine::BoxCollider2D* hit = Engine::Physics2D::Raycast({point.x, point.y}, {0, 0}, 1);
    return hit ? hit->GetComponent<Block>() : nullptr;
}

}  // namespace Tilvane
