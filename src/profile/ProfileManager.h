#pragma once
#include "src/game/GameMode.h"
#include "src/utils/Singleton.h"

namespace Tilvane {

/// The player's stored profile: best scores per mode.
class ProfileManager : public Singleton<ProfileManager> {
public:
    ENGINE_COMPONENT_CLONE(ProfileManager)

    /// The stored best score of the mode ("bestScore_" + the mode's name), 0 when there is none.
    int GetBestScore(GameMode gameMode) const;
};

}  // namespace Tilvane
