#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/profile/DailyRewardPanel.h"

namespace Tilvane {

/// The daily reward window: a row of day panels around the due day (from day 3 on the due day sits in the
/// third panel), the gems balance while it is open, and a continue button usable from 3 s on.
class DailyRewards : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(DailyRewards)
    DailyRewards();

    void PrepareDailyRewardScreen(int currentRewardDay);
    /// The reward of streak day `day` (from 1); the table's last entry pays every later day, and an empty
    /// table pays 0.
    static int GetRewardForDay(int day);
    void EnableContinueButton();
    void OnCloseButtonPressed();
    void OnContinueButtonPressed();

    std::vector<Engine::Ref<DailyRewardPanel>> allDayRewards;
    Engine::Ref<Engine::Button> btnContinue;

    static constexpr const char* kEnableContinue = "EnableContinueButton";
    static constexpr double kContinueDelay = 3.0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetContinueUsable(bool usable);
};

}  // namespace Tilvane
