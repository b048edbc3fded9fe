/*
 * Keeps a button's picture in step with one profile flag. A click only toggles the flag; the
 * picture changes when the flag's event reaches OnStatusChanged.
 */
#include "src/ui/ProfileFlagToggle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"

namespace Tilvane {

void ProfileFlagToggle::Start() {
    // One listener for the life of the button; the flag's event does the rest.
    if (!button || listening_) return;
    listening_ = true;
    const Flag flag = flag_;
    // The listener holds its own copy of the member pointers, so it does not depend on this
    // component.
    button->AddListener([flag] {
        if (!PressGuard::Admit()) return;
        if (ProfileManager* profile = ProfileManager::Instance()) (profile->*flag.toggle)();
    });
}

void ProfileFlagToggle::OnEnable() {
    if (flag_.changed) changed_ = flag_.changed->Subscribe([this](bool enabled) { OnStatusChanged(enabled); });
    // Catches up with changes made while the component was disabled and not subscribed.
    InitStatus();
}

void ProfileFlagToggle::OnDisable() { changed_.Reset(); }

void ProfileFlagToggle::InitStatus() {
    ProfileManager* profile = ProfileManager::Instance();
    OnStatusChanged(profile && (profile->*flag_.isEnabled)());
}

void ProfileFlagToggle::OnStatusChanged(bool enabled) {
    if (buttonImage) buttonImage->SetSprite(enabled ? onSprite : offSprite);
}

}  // namespace Tilvane
