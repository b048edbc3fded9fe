#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/effects/ComboStreak.h"
#include "src/game/BoardRules.h"
#include "src/game/GameMode.h"

namespace Engine {
class RectTransform;
}

namespace Tilvane {

class Block;
class ComboBanner;

/// The reward of a clear, on a layer over the board's panel (so it follows the panel's layout): a flash along
/// each line that starts clearing and a burst of chips from its cells, then, when the move ends, the combo
/// words and sound for several lines at once or for clears on consecutive moves. It only shows and sounds:
/// the score and the lines are the board's.
///
/// The lines of a move are those that start clearing in the frame of the placement; a rescue's lines flash
/// too but belong to no move.
class ClearEffects : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ClearEffects)

    /// The flash and the burst over one line about to clear; counts it for the move under way.
    void PlayLine(const BoardRules::Line& line);
    /// Handler of the placement: the move ends with the lines counted in this frame.
    void GamePlayUI_OnShapePlacedEvent();
    /// Handler of the game start: no streak, nothing left flying.
    void GamePlayUI_OnGameStartedEvent(GameMode gameMode);
    const ComboStreak& Streak() const { return streak; }

    Engine::Ref<ComboBanner> comboBanner;
    /// The board's panel, the banner's parent: the banner goes in the half of it the "+N" is not in.
    Engine::Ref<Engine::RectTransform> boardArea;
    /// The floating "+N": the banner takes the half of the board it is not in.
    Engine::Ref<Engine::RectTransform> scoreFloat;
    ComboStreak streak;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// A cell's rectangle in this layer's units.
    Engine::Rect LocalRect(const Block& cell) const;
    void PlaceBanner();

    uint64_t movesFrame_ = 0;
    int movesLines_ = 0;
    uint64_t linesPlayed_ = 0;
    Engine::Subscription lineClearing_;
    Engine::Subscription shapePlaced_;
    Engine::Subscription gameStarted_;
};

}  // namespace Tilvane
