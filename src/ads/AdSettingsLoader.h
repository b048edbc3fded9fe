#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "src/ads/AdSettings.h"

namespace Tilvane::Ads {

/// Reads the "AdSettings" asset. Absent fields keep the creation defaults; a missing file, text that is not
/// JSON, a field of the wrong type or a value out of its range is refused with one message naming the file
/// and the field. `consentSelection` is written by name ("RequiredAll") or by number (1).
class AdSettingsLoader {
public:
    static constexpr const char* kAsset = "AdSettings";

    struct Result {
        std::shared_ptr<const AdSettings> settings;
        std::string error;
        bool Ok() const { return settings != nullptr; }
    };

    /// The asset as loaded by the first call of the run (a failure is not kept, so a later call retries).
    static Result LoadShared();
    /// Makes `settings` the shared asset (tests); null forgets it.
    static void SetShared(std::shared_ptr<const AdSettings> settings);

    static Result Load();
    /// The same from a parsed document; `file` names it in messages.
    static Result Parse(const nlohmann::ordered_json& json, const std::string& file = "AdSettings.json");
};

}  // namespace Tilvane::Ads
