/*
 * Pairs the controller's own settings, by address and not copied, with the board rules.
 */
#include "src/game/PlayContext.h"

#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"

namespace Tilvane {

PlayContext PlayContext::Game() {
    GamePlayUI* ui = GamePlayUI::Instance();
    return {ui ? &ui->currentModeSettings : nullptr, GamePlay::Instance()};
}

}  // namespace Tilvane
