#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/game/GameMode.h"

namespace Engine {
class Text;
}

namespace Tilvane {

/// The name of the running mode under the tray, in capitals, in the current language.
class GameModeLabel : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(GameModeLabel)

    /// Handler of the game start.
    void GamePlayUI_OnGameStartedEvent(GameMode gameMode);

    Engine::Ref<Engine::Text> txtMode;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMode();

    Engine::Subscription gameStarted_;
    Engine::Subscription languageChanged_;
    std::optional<GameMode> shownMode_;
};

}  // namespace Tilvane
