/*
 * Turns the consent window's presses into a stored answer or an opened web page, each only after
 * PressGuard admits the press.
 */
#include "src/ads/ConsentSetting.h"

#include "src/ads/AdManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/WebAddress.h"

namespace Tilvane::Ads {

void ConsentSetting::OnContinueButtonPressed() { Answer(true); }
void ConsentSetting::OnNotNowButtonPressed() { Answer(false); }

// Both answers take this path. A press that is not admitted leaves the window open with nothing
// stored.
void ConsentSetting::Answer(bool allowed) {
    if (!PressGuard::Admit()) return;
    if (AdManager* ads = AdManager::Instance()) ads->SetConsentStatus(allowed);
    UIExtentions::Deactivate(GetSceneObject());
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (PressGuard::Admit()) StartRoutine(OpenPrivacyPolicy());
}

// Runs as a routine so that the wait does not block the press handler.
Engine::Routine ConsentSetting::OpenPrivacyPolicy() {
    co_await Engine::Seconds(0.2);
    WebAddress::Open(WebAddress::Configured("privacyPolicy"), "the privacy policy");
}

}  // namespace Tilvane::Ads
