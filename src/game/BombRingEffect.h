#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// The ring around a bomb that pulses once each time the counter drops: it grows and fades, then hides.
class BombRingEffect : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(BombRingEffect)
    static constexpr float kSeconds = 0.4f;

    void OnEnable() override;
};

}  // namespace Tilvane
