/*
 * Turns the ad settings JSON into an immutable shared object or an error message. Load fetches the
 * document and hands it to Parse, which fills a default-constructed AdSettings field by field. The
 * field readers report into one error string, and settings are handed out only if it stays empty.
 * LoadShared reaches Load through the shared slot that SetShared also writes.
 */
#include "src/ads/AdSettingsLoader.h"

#include "engine/assets/AssetLoader.h"
#include "src/utils/JsonFieldReader.h"
#include "src/utils/SharedAsset.h"

namespace Tilvane::Ads {

namespace {

using Json = nlohmann::ordered_json;

void ReadSelection(Utils::JsonFieldReader& r, ConsentSelection& out) {
    const Json* v = r.Find("consentSelection");
    if (!v) return;
    if (*v == "NotRequired" || *v == 0)
        out = ConsentSelection::NotRequired;
    else if (*v == "RequiredAll" || *v == 1)
        out = ConsentSelection::RequiredAll;
    else
        r.Fail("consentSelection", "must be \"NotRequired\" (0) or \"RequiredAll\" (1)");
}

void ReadSeconds(Utils::JsonFieldReader& r, const char* key, float& out) {
    r.Float(key, out);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. Both
    // ends are allowed: 0 and 120 pass, 120.5 does not.
    if (!(out >= 0 && out <= 120)) r.Fail(key, "must be from 0 to 120 seconds");
}

}  // namespace

AdSettingsLoader::Result AdSettingsLoader::Parse(const Json& json, const std::string& file) {
    if (!json.is_object()) return Result{nullptr, file + ": must hold one object of settings"};
    auto s = std::make_shared<AdSettings>();
    std::string error;
    Utils::JsonFieldReader r(json, "", error);
    r.Bool("enableConsent", s->enableConsent);
    ReadSelection(r, s->consentSelection);
    r.Bool("showInterstitialOnGameOver", s->showInterstitialOnGameOver);
    ReadSeconds(r, "houseAdSeconds", s->houseAdSeconds);
    ReadSeconds(r, "rewardedVideoSeconds", s->rewardedVideoSeconds);
    // Tested once after all the fields, so a partly filled object never leaves this function.
    if (!error.empty()) return Result{nullptr, file + ": " + error};
    return Result{std::move(s), {}};
}

AdSettingsLoader::Result AdSettingsLoader::Load() {
    auto json = Engine::AssetLoader::LoadJson(kAsset);
    if (!json) return Result{nullptr, json.Error().Message()};
    return Parse(json.Value(), std::string(kAsset) + ".json");
}

AdSettingsLoader::Result AdSettingsLoader::LoadShared() { return Utils::SharedAsset<Result>::Get(&Load); }

void AdSettingsLoader::SetShared(std::shared_ptr<const AdSettings> settings) {
    Utils::SharedAsset<Result>::Set(std::move(settings));
}

}  // namespace Tilvane::Ads
