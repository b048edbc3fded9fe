#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
struct Sprite;
class Text;
}  // namespace Engine

namespace Tilvane::Ads {

/// The window that plays the local network's rewarded "video": a short loop of a row of the board filling
/// and clearing, a progress bar and the seconds until the reward. The close button is there all along; a
/// video closed before its end pays nothing.
class RewardedVideoScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(RewardedVideoScreen)

    void OnCloseButtonPressed();

    /// The cells of the row the video fills, left to right.
    std::vector<Engine::Ref<Engine::Image>> videoCells;
    const Engine::Sprite* emptyCellSprite = nullptr;
    /// Filled cells take these in turn.
    std::vector<const Engine::Sprite*> blockSprites;
    Engine::Ref<Engine::Image> imgProgress;
    Engine::Ref<Engine::Text> txtCountdown;

    /// Seconds between two cells filling.
    float cellSeconds = 0.45f;

    void OnEnable() override;
    void Update(float dt) override;

private:
    void ShowFrame();
    double playing_ = 0;
};

}  // namespace Tilvane::Ads
