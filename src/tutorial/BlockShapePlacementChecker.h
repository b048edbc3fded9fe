#pragma once
#include "src/game/BlockShapePlacementChecker.h"
#include "src/tutorial/GamePlayUI.h"

namespace Tilvane::Tutorial {

/// The fit test of the game, probing the tutorial's board: locked cells, whose hit areas are off, take
/// no piece there either.
class BlockShapePlacementChecker : public Tilvane::BlockShapePlacementChecker {
public:
    ENGINE_COMPONENT_CLONE(BlockShapePlacementChecker)

    PlayContext Context() const override { return GamePlayUI::Context(); }
};

}  // namespace Tilvane::Tutorial
