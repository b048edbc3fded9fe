#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "src/localization/LocalizationSettings.h"

namespace Tilvane::Localization {

/// Reads the "LocalizationSettings" asset. Absent fields keep their creation defaults; a field of the
/// wrong type, a language file name that is not an asset name or a number separator that is not one
/// character is refused with a message naming the file and the field.
class LocalizationSettingsLoader {
public:
    static constexpr const char* kAsset = "LocalizationSettings";

    struct Result {
        /// Null when there are no settings: the asset is missing, or refused (then `error` says why).
        std::shared_ptr<const LocalizationSettings> settings;
        std::string error;
    };

    /// Loads the asset by name. A missing asset gives no settings and no error: the game then runs
    /// without localization.
    static Result Load();
    /// The same from a parsed document; `file` names it in messages.
    static Result Parse(const nlohmann::ordered_json& document,
                        const std::string& file = "LocalizationSettings.json");
};

}  // namespace Tilvane::Localization
