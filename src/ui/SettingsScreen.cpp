/*
 * Runs the settings window: Start picks the options to show, and the handlers close it, open web
 * pages or lead to the consent and language windows. Each handler asks the press guard first. Web
 * pages open through NavigateToUrl, a routine that waits before it calls WebAddress.
 */
#include "src/ui/SettingsScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/LanguageChoice.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/WebAddress.h"

namespace Tilvane {

namespace {

void ShowIf(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SettingsScreen::Start() {
    // An unset preference reads as 0, so the data option stays hidden until consent is recorded as
    // required.
    ShowIf(dataSettingsOption, Engine::PlayerPrefs::GetInt("ConsentRequired", 0) != 0);
    ProfileManager* profile = ProfileManager::Instance();
    // Without a profile the pointer is null, which hides both the support and the vibration
    // options below.
    const AppSettings* settings = profile ? &profile->GetAppSettings() : nullptr;
    ShowIf(supportButton, settings && settings->enableSupportURL);
    ShowIf(vibrationToggleButton, settings && settings->enableVibrations);
    ShowIf(selectLanguageButton, LanguageChoice::Offered());
    if (txtVersion) txtVersion->SetText("Version : " + Engine::Application::Version());
}

void SettingsScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) UIExtentions::Deactivate(GetSceneObject());
}

void SettingsScreen::OnSupportButtonPressed() {
    if (PressGuard::Admit()) StartRoutine(NavigateToUrl(WebAddress::Configured("supportPage"), "the support page"));
}

void SettingsScreen::OnPrivacyPolicyButtonPressed() {
    if (PressGuard::Admit())
        StartRoutine(NavigateToUrl(WebAddress::Configured("privacyPolicy"), "the privacy policy"));
}

void SettingsScreen::OnDataSettingsButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (UIController* ui = UIController::Instance()) ui->ShowConsentDialogue();
}

void SettingsScreen::OnSelectLanguageButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (UIController* ui = UIController::Instance()) UIExtentions::Activate(ui->lanagueSelectionScreen.Get(), true);
    // The language window is activated first and then this one closes, so the player moves from
    // one to the other.
    UIExtentions::Deactivate(GetSceneObject());
}

// The strings are taken by value because the routine outlives the call: references to the caller's
// temporaries would dangle after the wait.
Engine::Routine SettingsScreen::NavigateToUrl(std::string url, std::string what) {
    co_await Engine::Seconds(0.2);
    WebAddress::Open(url, what);
}

}  // namespace Tilvane
