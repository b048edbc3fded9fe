/*
 * Supplies the shop window to the shared opener, or null without a controller.
 */
#include "src/ui/ShopButton.h"

#include "src/ui/UIController.h"

namespace Tilvane {

Engine::SceneObject* ShopButton::Window() const {
    UIController* ui = UIController::Instance();
    return ui ? ui->shopScreen.Get() : nullptr;
}

}  // namespace Tilvane
