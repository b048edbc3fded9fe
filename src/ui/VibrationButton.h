#pragma once
#include "src/profile/ProfileManager.h"
#include "src/ui/ProfileFlagToggle.h"

namespace Tilvane {

/// The on/off toggle of vibration; it can sit on any screen.
class VibrationButton : public ProfileFlagToggle {
public:
    ENGINE_COMPONENT_CLONE(VibrationButton)
    VibrationButton()
        : ProfileFlagToggle({&ProfileManager::IsVibrationEnabled, &ProfileManager::TogglVibrationStatus, &ProfileManager::OnVibrationStatusChangedEvent}) {}

    void initVibrationStatus() { InitStatus(); }
    void OnVibrationStatusChanged(bool enabled) { OnStatusChanged(enabled); }
};

}  // namespace Tilvane
