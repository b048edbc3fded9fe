#pragma once
#include <cstdint>

namespace Tilvane::Ads {

/// Whether the player must be asked for consent to data use for ads.
enum class ConsentSelection : int32_t {
    NotRequired = 0,
    RequiredAll = 1,
};

}  // namespace Tilvane::Ads
