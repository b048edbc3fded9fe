#pragma once
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/game/GameOverReason.h"

namespace Tilvane {

/// The banner that names why a game ended: it pops up over the board for about 1.4 s while the ending's
/// message time runs.
class InGameMessage : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(InGameMessage)

    /// Pops the banner up with the reason's text (0.2 s), holds it 1 s and shrinks it away (0.2 s).
    void ShowMessage(GameOverReason reason);
    /// The text of the reason's tag; a value other than TIME_OVER and BOMB_BLAST reads as GRID_FILLED.
    static std::string GetRescueReason(GameOverReason reason);
    /// The language tag of a reason, with the same fallback.
    static const char* ReasonTag(GameOverReason reason);
    /// The language tag of one of the three reasons; null for any other value.
    static const char* KnownReasonTag(GameOverReason reason);

    /// The pop's easing; linear when the scene sets none.
    Engine::AnimationCurve animationCurve;
    Engine::Ref<Engine::SceneObject> messageView;
    Engine::Ref<Engine::Text> txtMessageText;

    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kHoldSeconds = 1.0f;
};

}  // namespace Tilvane
