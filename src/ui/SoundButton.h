#pragma once
#include "src/profile/ProfileManager.h"
#include "src/ui/ProfileFlagToggle.h"

namespace Tilvane {

/// The on/off toggle of the sound effects; it can sit on any screen.
class SoundButton : public ProfileFlagToggle {
public:
    ENGINE_COMPONENT_CLONE(SoundButton)
    SoundButton()
        : ProfileFlagToggle({&ProfileManager::IsSoundEnabled, &ProfileManager::ToggleSoundStatus, &ProfileManager::OnSoundStatusChangedEvent}) {}

    void initSoundStatus() { InitStatus(); }
    void OnSoundStatusChanged(bool enabled) { OnStatusChanged(enabled); }
};

}  // namespace Tilvane
