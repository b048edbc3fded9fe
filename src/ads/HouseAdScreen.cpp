/*
 * Draws the house ad from the state of the local ad network, which holds the countdown and decides
 * when closing is allowed. OnEnable picks the page; Update then moves the network's clock and
 * redraws the countdown from it.
 */
#include "src/ads/HouseAdScreen.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/ui/Text.h"
#include "src/ui/PressGuard.h"

namespace Tilvane::Ads {

void HouseAdScreen::OnEnable() {
    Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed();
    const int shown = network ? network->InterstitialsShown() : 1;
    // With three pages, ads 1, 2 and 3 show pages 0, 1 and 2, and ad 4 starts again at 0. The max
    // keeps a count of 0 from becoming a huge unsigned index.
    const size_t page = pages.empty() ? 0 : static_cast<size_t>(std::max(shown - 1, 0)) % pages.size();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(i == page);
    ShowCountdown();
}

void HouseAdScreen::Update(float dt) {
    if (Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed()) network->Advance(dt);
    ShowCountdown();
}

void HouseAdScreen::ShowCountdown() {
    Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed();
    // With no network there is no countdown to wait for, so the close button shows at once.
    const bool closable = !network || network->CanClose();
    if (btnClose) btnClose->SetActive(closable);
    if (countdownBadge) countdownBadge->SetActive(!closable);
    // Rounding up keeps 1 on screen until the time has fully run out.
    if (txtCountdown && network)
        txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(network->SecondsLeft()))));
}

void HouseAdScreen::OnCloseButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed()) network->Close();
}

}  // namespace Tilvane::Ads
