#pragma once
#include <cstdint>
#include <vector>

namespace Tilvane {

/// The reward table of the daily rewards.
struct DailyRewardSettings {
    /// Entry k (from 0) is the gems reward of streak day k + 1; the last entry also pays every later day.
    std::vector<int32_t> allDayRewards;
};

}  // namespace Tilvane
