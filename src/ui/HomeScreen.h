#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/game/GameMode.h"

namespace Engine {
class Button;
}

namespace Tilvane {

/// The first screen: a play button that opens the mode selection and one button per enabled mode.
class HomeScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(HomeScreen)

    void OnPlayButtonPressed();
    void OnClassicModeButtonPressed();
    void OnTimeModeButtonPressed();
    void OnBlastModeButtonPressed();
    void OnAdvanceModeButtonPressed();
    /// The shared end of every mode button (here and on the mode selection): the press guard, then the
    /// way into a game of `mode`.
    static void StartMode(GameMode mode);

    Engine::Ref<Engine::Button> btnClassicMode;
    Engine::Ref<Engine::Button> btnTimeMode;
    Engine::Ref<Engine::Button> btnBlastMode;
    Engine::Ref<Engine::Button> btnAdvanceMode;

    void Awake() override;
};

}  // namespace Tilvane
