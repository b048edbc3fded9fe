#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

namespace Tilvane::Tutorial {

/// The pointing hand of the tutorial: while shown, it glides again and again from a tray slot to the open
/// line, showing how a shape is dragged.
class DragHand : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(DragHand)

    Engine::Ref<Engine::Transform> from;
    Engine::Ref<Engine::Transform> to;

    static constexpr float kGlideSeconds = 1.0f;
    static constexpr double kRestSeconds = 0.6;

    void OnEnable() override;

private:
    Engine::Routine Glide();
};

}  // namespace Tilvane::Tutorial
