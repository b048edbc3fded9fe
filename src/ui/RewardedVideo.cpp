#include "src/ui/RewardedVideo.h"

namespace Tilvane {

// The game has no ad network yet: no video is ever ready, so nothing can be shown.
bool RewardedVideo::IsAvailable() { return false; }
void RewardedVideo::Show(const std::string&) {}

}  // namespace Tilvane
