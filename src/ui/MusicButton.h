#pragma once
#include "src/profile/ProfileManager.h"
#include "src/ui/ProfileFlagToggle.h"

namespace Tilvane {

/// The on/off toggle of the music; it can sit on any screen.
class MusicButton : public ProfileFlagToggle {
public:
    ENGINE_COMPONENT_CLONE(MusicButton)
    MusicButton()
        : ProfileFlagToggle({&ProfileManager::IsMusicEnabled, &ProfileManager::ToggleMusicStatus, &ProfileManager::OnMusicStatusChangedEvent}) {}

    void initMusicStatus() { InitStatus(); }
    void OnMusicStatusChanged(bool enabled) { OnStatusChanged(enabled); }
};

}  // namespace Tilvane
