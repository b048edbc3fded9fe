#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tilvane {

namespace Localization {
class LocalizedTextFormatted;
}

/// The lines cleared in the running game, under the mode's name: it fills its formatted label's "{0}"
/// whenever the game's count changes (moves and rescues alike) and in every language.
class LinesClearedLabel : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LinesClearedLabel)

    Engine::Ref<Localization::LocalizedTextFormatted> txtLines;

    void Awake() override;
    void Update(float dt) override;

private:
    int shown_ = -1;
};

}  // namespace Tilvane
