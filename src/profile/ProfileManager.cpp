#include "src/profile/ProfileManager.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Tilvane {

int ProfileManager::GetBestScore(GameMode gameMode) const {
    return Engine::PlayerPrefs::GetInt("bestScore_" + GameModeName(gameMode), 0);
}

}  // namespace Tilvane
