#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// The mode selection window: one button per mode, as the window lays them out, and a close button.
class SelectMode : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(SelectMode)

    void OnClassicModeButtonPressed();
    void OnTimeModeButtonPressed();
    void OnBlastModeButtonPressed();
    void OnAdvanceModeButtonPressed();
    void OnCloseButtonPressed();
};

}  // namespace Tilvane
