#pragma once
#include "src/game/BoardRules.h"
#include "src/utils/Singleton.h"

namespace Tilvane::Tutorial {

/// The tutorial's board rules: the rules of every board, without bombs, rescue or counted lines; a cleared
/// line settles for a second and then completes the tutorial's step.
class GamePlay : public Singleton<GamePlay, CreationStep::Base, BoardRules> {
public:
    ENGINE_COMPONENT_CLONE(GamePlay)

    /// Seconds from a line's last cleared cells to the step's completion.
    static constexpr double kStepDelay = 1.0;

protected:
    double LineSettleSeconds() const override { return kStepDelay; }
    void OnLineCleared() override;
};

}  // namespace Tilvane::Tutorial
