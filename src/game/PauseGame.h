#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// The pause window: the game stands still while it is shown (the clock stops, a pending save is written);
/// resume or close goes on, restart begins the mode afresh, home keeps the saved game for later.
class PauseGame : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(PauseGame)

    void OnResumeButtonPressed();
    void OnCloseButtonPressed();
    void OnRestartButtonPressed();
    void OnHomeButtonPressed();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
};

}  // namespace Tilvane
