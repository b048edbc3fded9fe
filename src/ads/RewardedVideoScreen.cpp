/*
 * Plays the rewarded video as an animation of cells beside a progress bar and countdown. Two
 * clocks run here: `playing_` drives only the cells, while the bar and the seconds come from the
 * local ad network. Update feeds the same `dt` to both before it draws.
 */
#include "src/ads/RewardedVideoScreen.h"

#include <cmath>

#include "engine/platform/LocalAdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/PressGuard.h"

namespace Tilvane::Ads {

void RewardedVideoScreen::OnEnable() {
    // The loop starts from an empty row each time the window is enabled.
    playing_ = 0;
    ShowFrame();
}

void RewardedVideoScreen::Update(float dt) {
    playing_ += dt;
    // The network may end the video (and hide this window) here.
    if (Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed()) network->Advance(dt);
    ShowFrame();
}

void RewardedVideoScreen::ShowFrame() {
    // The row fills a cell at a time, holds full for two steps, then clears and starts again.
    const size_t count = videoCells.size();
    // A step length of zero or less holds the loop at step 0 instead of dividing by it.
    const auto step = cellSeconds > 0 ? static_cast<size_t>(playing_ / cellSeconds) : 0;
    // With 5 cells the cycle is 7 steps: steps 0 to 4 fill that many cells, 5 and 6 both show the
    // full row, and 7 is empty again.
    const size_t filled = count ? step % (count + 2) : 0;
    for (size_t i = 0; i < count; ++i) {
        if (!videoCells[i]) continue;
        const Engine::Sprite* block = blockSprites.empty() ? nullptr : blockSprites[i % blockSprites.size()];
        // A filled cell without a block sprite falls back to the empty one.
        videoCells[i]->SetSprite(i < filled && block ? block : emptyCellSprite);
    }
    Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed();
    if (!network) return;
    const double total = network->GetTiming().rewardedSeconds;
    // With 30 seconds in total and 12 left the bar stands at 0.6; a total of zero shows it full.
    if (imgProgress)
        imgProgress->SetFillAmount(total > 0 ? static_cast<float>(1 - network->SecondsLeft() / total) : 1);
    if (txtCountdown)
        txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(network->SecondsLeft()))));
}

void RewardedVideoScreen::OnCloseButtonPressed() {
    if (!PressGuard::Admit()) return;
    if (Engine::LocalAdNetwork* network = Engine::LocalAdNetwork::Installed()) network->Close();
}

}  // namespace Tilvane::Ads
