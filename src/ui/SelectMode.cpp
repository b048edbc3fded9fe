/*
 * Forwards the mode buttons to HomeScreen::StartMode, which runs the press guard itself.
 */
#include "src/ui/SelectMode.h"

#include "src/ui/HomeScreen.h"
#include "src/ui/PressGuard.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

void SelectMode::OnClassicModeButtonPressed() { HomeScreen::StartMode(GameMode::Classic); }
void SelectMode::OnTimeModeButtonPressed() { HomeScreen::StartMode(GameMode::Timed); }
void SelectMode::OnBlastModeButtonPressed() { HomeScreen::StartMode(GameMode::Blast); }
void SelectMode::OnAdvanceModeButtonPressed() { HomeScreen::StartMode(GameMode::Advance); }

// Closes only its own window. Touch is blocked first, so a second tap cannot fall through to the
// screen beneath.
void SelectMode::OnCloseButtonPressed() {
    if (PressGuard::AdmitAndBlock()) UIExtentions::Deactivate(GetSceneObject());
}

}  // namespace Tilvane
