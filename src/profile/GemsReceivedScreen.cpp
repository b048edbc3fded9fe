#include "src/profile/GemsReceivedScreen.h"

#include "engine/ui/Text.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void GemsReceivedScreen::OnEnable() {
    ProfileManager* profile = ProfileManager::Instance();
    if (txtGemsReceived && profile)
        txtGemsReceived->SetText("+" + std::to_string(profile->GetAppSettings().watchVideoRewardAmount));
    if (UIController* ui = UIController::Instance()) ui->PlayAddGemsAnimationAtPosition({0, 0, 0}, 0.2f);
}

void GemsReceivedScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

void GemsReceivedScreen::OnOkButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
