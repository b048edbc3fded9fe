#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/effects/ComboStreak.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The words over the board for a move that deserves them: a title for several lines at once and a second
/// line for a streak of clearing moves, each over a soft shadow, popped in by the "Show" trigger.
class ComboBanner : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ComboBanner)

    /// Writes the label's texts in the current language and plays "Show"; an empty label shows nothing.
    void Show(const ComboStreak::Label& label);

    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtTitleShadow;
    Engine::Ref<Engine::Text> txtStreak;
    Engine::Ref<Engine::Text> txtStreakShadow;
    Engine::Ref<Engine::Animator> bannerAnim;
};

}  // namespace Tilvane
