#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Tilvane {

/// The ring of a bomb about to go off: it beats, growing and fading, for as long as its object is active.
class BombAlarm : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BombAlarm)

    /// Beats a second.
    static constexpr float kBeatsPerSecond = 2.2f;

    void OnEnable() override;
    void Update(float dt) override;

private:
    void Show();
    float phase_ = 0;
};

}  // namespace Tilvane
