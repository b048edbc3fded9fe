#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "src/profile/AppSettings.h"

namespace Tilvane {

/// Reads the "AppSettings" asset. Absent fields keep the creation defaults; a missing file, text that is
/// not JSON, a field of the wrong type or a value out of its range is refused with one message naming the
/// file and the field.
class AppSettingsLoader {
public:
    static constexpr const char* kAsset = "AppSettings";

    struct Result {
        std::shared_ptr<const AppSettings> settings;
        std::string error;
        bool Ok() const { return settings != nullptr; }
    };

    /// The asset as loaded by the first call of the run (a failure is not kept, so a later call retries).
    static Result LoadShared();
    /// Makes `settings` the shared asset (tests); null forgets it.
    static void SetShared(std::shared_ptr<const AppSettings> settings);

    static Result Load();
    /// The same from a parsed document; `file` names it in messages.
    static Result Parse(const nlohmann::ordered_json& json, const std::string& file = "AppSettings.json");
};

}  // namespace Tilvane
