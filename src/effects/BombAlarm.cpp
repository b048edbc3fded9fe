#include "src/effects/BombAlarm.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Tilvane {

void BombAlarm::OnEnable() {
    phase_ = 0;
    Show();
}

void BombAlarm::Update(float dt) {
    phase_ = std::fmod(phase_ + dt * kBeatsPerSecond, 1.0f);
    Show();
}

void BombAlarm::Show() {
    // Each beat starts at the ball's edge at full strength and spreads out as it fades.
    const float beat = 1 - (1 - phase_) * (1 - phase_);
    GetTransform()->SetLocalScale(Engine::Vector3::One() * (0.95f + 0.3f * beat));
    if (auto* image = GetComponent<Engine::Image>()) {
        Engine::Color c = image->GetColor();
        c.a = 1 - 0.85f * beat;
        image->SetColor(c);
    }
}

}  // namespace Tilvane
