#pragma once
#include <string>

namespace Tilvane {

/// The screens' way to the rewarded videos of the ad network: whether one is ready and asking for one
/// under a tag (the reward comes back through the ad manager's event).
class RewardedVideo {
public:
    static bool IsAvailable();
    static void Show(const std::string& tag);
};

}  // namespace Tilvane
