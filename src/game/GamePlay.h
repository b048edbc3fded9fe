#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/BoardRules.h"
#include "src/game/BombInfo.h"
#include "src/game/GameOverReason.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The game's board rules: those of every board, the lines counted for the game, and the board-level bomb
/// and rescue operations.
class GamePlay : public Singleton<GamePlay, CreationStep::Base, BoardRules> {
public:
    ENGINE_COMPONENT_CLONE(GamePlay)

    void PlaceBombAtRandomPlace();
    /// A random free cell whose row and column each keep another free cell, or null.
    Block* GetRandomEmptyBlock();
    bool IsAvailableRowForBomb(int rowId) const;
    bool IsAvailableColumnForBomb(int columnId) const;
    std::vector<BombInfo> GetAllBombInfo() const;

    /// The board's part of a rescue: the middle cross for a full board, 15 s (and the cross when still
    /// nothing fits) for the clock, the bombs about to go off (and the cross when still nothing fits).
    void PerfromRescueAction(GameOverReason reason);
    /// Clears the three middle rows and columns whatever they hold, and scores them as six lines.
    void ClearBoardLinesForRescue();
    /// Removes every bomb with 4 or fewer moves left.
    void RemoveCriticalBombs();
    /// `noOfLines` consecutive line indices from (size − noOfLines) / 2 rounded down.
    std::vector<int> GetMiddleLinesFromGrid(int noOfLines) const;

    Engine::Ref<Engine::SceneObject> bombTemplate;

    /// Raised with each line of the game's board just before it starts clearing (a move's or a rescue's).
    static inline Engine::Event<const Line&> OnLineClearStartingEvent;

    /// Seconds the time rescue gives back.
    static constexpr float kRescueSeconds = 15;
    /// Bombs with this many moves left or fewer are removed by the bomb rescue.
    static constexpr int kCriticalBombMoves = 4;

protected:
    void OnLinesCleared(int count) override;
    void OnLineClearStarting(const Line& line) override { OnLineClearStartingEvent.Raise(line); }
};

}  // namespace Tilvane
