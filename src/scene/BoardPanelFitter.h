#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/game/GameMode.h"

namespace Tilvane {

/// Keeps the dark board panel a fixed margin around the board of the running mode, whose size and cell
/// pitch come from the mode's settings.
class BoardPanelFitter : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BoardPanelFitter)

    /// Sizes the panel (its own layout rectangle) to the board of the current mode plus the margin.
    void Fit();
    /// Handler of the game start.
    void GamePlayUI_OnGameStartedEvent(GameMode gameMode);

    /// Canvas units between the outer cells and the panel's edge.
    float margin = 24;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription gameStarted_;
};

}  // namespace Tilvane
