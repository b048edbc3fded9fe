#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

/// A button component that opens one of the screen controller's windows from wherever it is placed: it
/// takes the button of its own object when created, listens to it while enabled, and on a click runs the
/// press guard and shows the window on the stack. `SettingButton` and `ShopButton` are built on it.
class WindowOpenerButton : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The button field of the subclass.
    virtual Engine::Ref<Engine::Button>& OwnButton() = 0;
    /// The window to open.
    virtual Engine::SceneObject* Window() const = 0;
    void Open();

private:
    int listener_ = 0;
};

}  // namespace Tilvane
