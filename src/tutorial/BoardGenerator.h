#pragma once
#include "engine/core/Transform.h"
#include "src/game/BoardGenerator.h"

namespace Tilvane::Tutorial {

/// Builds the tutorial's 5 × 5 board as the game's board is built, every cell locked, and opens the line
/// of each step.
class BoardGenerator : public Tilvane::BoardGenerator {
public:
    ENGINE_COMPONENT_CLONE(BoardGenerator)

    PlayContext Context() const override;
    /// The board of the tutorial record, without saved data, every cell locked.
    void GenerateBoard();
    /// Step 1 opens the middle column and shows the frame over it; step 2 locks that column, opens the
    /// middle row and turns the frame along it; other steps change nothing.
    void UpdateBoardForTutorial(int step);

    /// The frame over the open line; the tutorial controller's, found on first use.
    Engine::SceneObject* HighlightFrame() const;
};

}  // namespace Tilvane::Tutorial
