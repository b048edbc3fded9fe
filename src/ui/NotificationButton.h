#pragma once
#include "src/profile/ProfileManager.h"
#include "src/ui/ProfileFlagToggle.h"

namespace Tilvane {

/// The on/off toggle of notifications; it can sit on any screen.
class NotificationButton : public ProfileFlagToggle {
public:
    ENGINE_COMPONENT_CLONE(NotificationButton)
    NotificationButton()
        : ProfileFlagToggle({&ProfileManager::IsNotificationEnabled, &ProfileManager::ToggleNotificationStatus, &ProfileManager::OnNotificationStatusChangedEvent}) {}

    void initNotificationStatus() { InitStatus(); }
    void OnNotificationStatusChanged(bool enabled) { OnStatusChanged(enabled); }
};

}  // namespace Tilvane
