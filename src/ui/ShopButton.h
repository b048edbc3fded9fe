#pragma once
#include "src/ui/WindowOpenerButton.h"

namespace Tilvane {

/// A button that opens the shop from wherever it is placed.
class ShopButton : public WindowOpenerButton {
public:
    ENGINE_COMPONENT_CLONE(ShopButton)
    void OnShopButtonClicked() { Open(); }

    Engine::Ref<Engine::Button> btnShop;

protected:
    Engine::Ref<Engine::Button>& OwnButton() override { return btnShop; }
    Engine::SceneObject* Window() const override;
};

}  // namespace Tilvane
