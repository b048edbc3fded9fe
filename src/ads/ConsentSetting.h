#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace Tilvane::Ads {

/// The consent window: allow, not now (a refusal that is stored too) and the privacy policy.
class ConsentSetting : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ConsentSetting)

    void OnContinueButtonPressed();
    void OnNotNowButtonPressed();
    void OnPrivacyPolicyButtonPressed();

private:
    void Answer(bool allowed);
    Engine::Routine OpenPrivacyPolicy();
};

}  // namespace Tilvane::Ads
