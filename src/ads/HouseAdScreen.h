#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane::Ads {

/// The window that draws the local network's full-screen house ad: one of its pages (each a mode or a theme
/// of the game), taken in turn, with a countdown and then the close button.
class HouseAdScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(HouseAdScreen)

    void OnCloseButtonPressed();

    /// The ad pages; the n-th ad of a run shows page n modulo their count.
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::Ref<Engine::Text> txtCountdown;
    Engine::Ref<Engine::SceneObject> countdownBadge;
    Engine::Ref<Engine::SceneObject> btnClose;

    void OnEnable() override;
    void Update(float dt) override;

private:
    void ShowCountdown();
};

}  // namespace Tilvane::Ads
