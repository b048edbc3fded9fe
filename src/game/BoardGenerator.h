#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/game/PlayContext.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

class Block;
struct ProgressData;

/// Builds the square grid of cells of a new or continued game, centred on `blockRoot`, hands the rows to the
/// board rules and restores saved cells and bombs.
class BoardGenerator : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BoardGenerator)

    /// The game this board belongs to: its mode's settings and board rules.
    virtual PlayContext Context() const { return PlayContext::Game(); }
    /// Builds the board of the current mode; `progressData` is the saved game, or null for a new one.
    void GenerateBoard(const ProgressData* progressData);
    /// x of the centre of the left column: −(W/2 − s/2), W = n·s + (n − 1)·g with g of the current mode.
    float GetStartPointX(float blockSize, int rowSize) const;
    /// y of the centre of the top row: W/2 − s/2.
    float GetStartPointY(float blockSize, int columnSize) const;
    /// A new cell: a copy of `blockTemplate` under `blockRoot` with scale 1.
    Engine::RectTransform* GetBlockInsideGrid();
    /// Restores one cell from its saved text "<available>-<tag>".
    void SetBlockStatus(Block* block, const std::string& statusData);
    /// Destroys every cell (at the end of the frame).
    void ResetGame();

    Engine::Ref<Engine::SceneObject> blockTemplate;
    Engine::Ref<Engine::SceneObject> blockRoot;

    /// The start point of a line of `count` cells of edge `blockSize` with gap `blockSpace`.
    static float StartPoint(float blockSize, int count, float blockSpace);
};

}  // namespace Tilvane
