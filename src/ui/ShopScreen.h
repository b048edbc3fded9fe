#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The shop: free gems for a rewarded video. The button shows what a video pays and is usable only while
/// a video is ready, as decided each time the window opens. The gems balance shows while it is open.
class ShopScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ShopScreen)

    void UpdateShopScreen();
    void OnCloseButtonPressed();
    void OnGetFreeGemsButtonPressed();

    Engine::Ref<Engine::CanvasGroup> btnWatchVideo;
    Engine::Ref<Engine::Text> txtWatchVideoReward;

    void OnEnable() override;
    void OnDisable() override;

    static constexpr const char* kFreeGemsTag = "FreeGems";
};

}  // namespace Tilvane
