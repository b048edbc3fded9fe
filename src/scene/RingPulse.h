#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// A one-shot ring effect: every time its object is activated the ring grows and fades out, then the object
/// switches itself off again, so the next activation plays it anew.
class RingPulse : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(RingPulse)

    float duration = 0.4f;
    float startScale = 0.7f;
    float endScale = 1.5f;

    void OnEnable() override;
};

}  // namespace Tilvane
