/*
 * Sends a player whose rating is high enough to the app's store page. Submit hides the window at
 * once and leaves NavigateToStore to run 0.2 s later, which compares the rating that
 * SelectRatingStars wrote into currentRating with the settings' threshold.
 */
#include "src/ui/ReviewAppScreen.h"

#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "src/profile/ProfileManager.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/WebAddress.h"

namespace Tilvane {

namespace {

void HideReviewScreen() {
    if (UIController* ui = UIController::Instance(); ui && ui->reviewScreen)
        UIExtentions::Deactivate(ui->reviewScreen.Get());
}

}  // namespace

// Binds the name that Invoke uses in OnSubmitButtonPressed; the two strings must stay equal.
ReviewAppScreen::ReviewAppScreen() { RegisterOperation("NavigateToStore", &ReviewAppScreen::NavigateToStore); }

void ReviewAppScreen::Start() {
    if (ProfileManager* profile = ProfileManager::Instance())
        minRatingToSubmitReview = profile->GetAppSettings().minRatingToNavigateToStore;
}

void ReviewAppScreen::OnCloseButtonPressed() {
    if (PressGuard::Admit()) HideReviewScreen();
}

void ReviewAppScreen::OnSubmitButtonPressed() {
    if (!PressGuard::Admit()) return;
    // A delayed call goes on while the window is hidden.
    Invoke("NavigateToStore", 0.2);
    HideReviewScreen();
}

void ReviewAppScreen::NavigateToStore() {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    const AppSettings& settings = profile->GetAppSettings();
    // With a threshold of 4.5, a rating of 4.5 goes on, while 4.0 returns here and leaves
    // kAppRated unwritten.
    if (currentRating < settings.minRatingToNavigateToStore) return;
    switch (settings.currentAndroidStore) {
        case 0:
            // The identifier is appended directly, so the configured address must end where the
            // app's identifier belongs.
            WebAddress::Open(WebAddress::Configured("storeDetailsPage") + Engine::Application::Identifier(),
                             "the store page");
            break;
        case 1: WebAddress::Open(settings.amazonReviewURL, "the Amazon store page"); break;
        case 2: WebAddress::Open(settings.samsungReviewURL, "the Samsung store page"); break;
        default: break;
    }
    // Recorded whether or not a page could be opened: the player was offered the store.
    Engine::PlayerPrefs::SetInt(kAppRated, 1);
}

}  // namespace Tilvane
