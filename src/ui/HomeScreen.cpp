/*
 * Starts a game or opens the mode selection from the home buttons, and on waking hides the buttons
 * of modes the settings switch off. Mode presses end in StartMode, which the mode selection window
 * calls too, so both screens share one guard and one way into a game.
 */
#include "src/ui/HomeScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIController.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

void HideUnless(bool enabled, const Engine::Ref<Engine::Button>& button) {
    // Works one way: an enabled mode's button keeps whatever state it had, and an unset reference
    // is skipped.
    if (!enabled && button) button->GetSceneObject()->SetActive(false);
}

}  // namespace

void HomeScreen::Awake() {
    GamePlaySettingsLoader::Result loaded = GamePlaySettingsLoader::LoadShared();
    // Without settings no button is hidden, so the modes stay as the scene shows them.
    if (!loaded.settings) return;
    const GamePlaySettings& s = *loaded.settings;
    HideUnless(s.classicModeSettings.modeEnabled, btnClassicMode);
    HideUnless(s.timeModeSettings.modeEnabled, btnTimeMode);
    HideUnless(s.blastModeSettings.modeEnabled, btnBlastMode);
    HideUnless(s.advancedModeSettings.modeEnabled, btnAdvanceMode);
}

void HomeScreen::StartMode(GameMode mode) {
    if (!PressGuard::Admit()) return;
    if (UIController* ui = UIController::Instance()) ui->LoadGamePlay(mode);
}

void HomeScreen::OnPlayButtonPressed() {
    if (!PressGuard::AdmitAndBlock()) return;
    if (UIController* ui = UIController::Instance()) UIExtentions::Activate(ui->selectModeScreen.Get(), true);
}

void HomeScreen::OnClassicModeButtonPressed() { StartMode(GameMode::Classic); }
void HomeScreen::OnTimeModeButtonPressed() { StartMode(GameMode::Timed); }
void HomeScreen::OnBlastModeButtonPressed() { StartMode(GameMode::Blast); }
void HomeScreen::OnAdvanceModeButtonPressed() { StartMode(GameMode::Advance); }

}  // namespace Tilvane
