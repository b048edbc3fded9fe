#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tilvane {

/// One day of the daily reward window: its day and reward, and whether it is collected (check mark and
/// border, dimmed for earlier days), today's (collected by itself one second after it is shown) or to come.
class DailyRewardPanel : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(DailyRewardPanel)
    DailyRewardPanel();

    /// Shows streak day `day` paying `reward` while the due day is `currentRewardDay`.
    void SetReward(int day, int currentRewardDay, int reward);
    /// Collects today's reward: the gems fly from the panel to the balance and are credited, and the day is
    /// stored as collected. Nothing when today's reward has been collected already.
    void AnimateAndProcessRewards();

    int rewardAmount = 0;
    Engine::Ref<Engine::Text> txtDay;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::Image> imgCheckmark;
    Engine::Ref<Engine::Image> imgCollectedBorder;
    Engine::Ref<Engine::RectTransform> GemsRewardPlacement;

    static constexpr const char* kCollect = "AnimateAndProcessRewards";
    /// Seconds from showing today's panel to collecting it.
    static constexpr double kCollectDelay = 1.0;
    static constexpr float kEarlierDayAlpha = 0.8f;
};

}  // namespace Tilvane
