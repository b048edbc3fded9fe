#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// A button that opens the leaderboard (through GPGDemo) from wherever it is placed.
class LeaderboardButton : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LeaderboardButton)

    void OnLeaderboardButtonPressed();
};

}  // namespace Tilvane
