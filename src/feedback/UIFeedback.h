#pragma once
#include "src/utils/Singleton.h"

namespace Tilvane {

/// A sound together with a light vibration for the common moments, and the vibration strengths alone; each
/// vibration only while the player's vibration setting is on.
class UIFeedback : public Singleton<UIFeedback> {
public:
    ENGINE_COMPONENT_CLONE(UIFeedback)

    void PlayButtonPressEffect();
    void PlayBlockShapePickEffect();
    void PlayBlockShapePlaceEffect();
    void PlayBlockShapeResetEffect();
    void PlayHapticLight();
    void PlayHapticMedium();
    void PlayHapticHeavy();
};

}  // namespace Tilvane
