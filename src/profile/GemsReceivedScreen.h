#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Tilvane {

/// The window that a watched free-gems video opens: the gems it paid fly to the balance, shown over it while it
/// is open; its close and OK buttons hide it.
class GemsReceivedScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(GemsReceivedScreen)

    void OnCloseButtonPressed();
    void OnOkButtonPressed();

    /// Shows what a video pays ("+35").
    Engine::Ref<Engine::Text> txtGemsReceived;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tilvane
