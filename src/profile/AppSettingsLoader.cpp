/*
 * Builds the application settings from a JSON asset, or returns an error text and no settings.
 * Parse fills a fresh AppSettings field by field, then reads the nested reward list, then checks
 * the ranges; each later stage runs only while the shared error string is empty. Load feeds Parse
 * from the asset, and LoadShared and SetShared work on one shared Result.
 */
#include "src/profile/AppSettingsLoader.h"

#include <cstdint>

#include "engine/assets/AssetLoader.h"
#include "src/utils/JsonFieldReader.h"
#include "src/utils/SharedAsset.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

void ReadRewards(const Json& root, DailyRewardSettings& out, std::string& error) {
    auto it = root.find("dailyRewardsSettings");
    // A missing or null section, like a missing or null list below, is no fault and leaves `out`
    // unchanged.
    if (it == root.end() || it->is_null()) return;
    if (!it->is_object()) {
        error = "dailyRewardsSettings must be an object";
        return;
    }
    auto list = it->find("allDayRewards");
    if (list == it->end() || list->is_null()) return;
    if (!list->is_array()) {
        error = "dailyRewardsSettings.allDayRewards must be a list of whole numbers";
        return;
    }
    for (const Json& entry : *list) {
        // The value is tested as 64 bits before it is narrowed: 0 and 2147483647 pass, while -1,
        // 2147483648 and 35.5 are refused. An unsigned number too large for int64_t turns negative
        // in the conversion and is refused too.
        if (!entry.is_number_integer() || entry.get<int64_t>() < 0 || entry.get<int64_t>() > INT32_MAX) {
            error = "dailyRewardsSettings.allDayRewards must hold whole numbers of gems from 0";
            return;
        }
        out.allDayRewards.push_back(static_cast<int32_t>(entry.get<int64_t>()));
    }
}

// The chain reports the first value out of range and skips the rest. The rating test is a negated
// range, so a NaN fails it as well, which two plain comparisons for "too low" or "too high" would
// let through.
void CheckRanges(Utils::JsonFieldReader& r, const AppSettings& s) {
    if (s.currentAndroidStore < 0 || s.currentAndroidStore > 2)
        r.Fail("currentAndroidStore",
               "must be 0, 1 or 2 (found " + std::to_string(s.currentAndroidStore) + ")");
    else if (!(s.minRatingToNavigateToStore >= 0 && s.minRatingToNavigateToStore <= 5))
        r.Fail("minRatingToNavigateToStore", "must be from 0 to 5");
    else if (s.defaultGemsAmount < 0)
        r.Fail("defaultGemsAmount", "must not be negative");
    else if (s.watchVideoRewardAmount < 0)
        r.Fail("watchVideoRewardAmount", "must not be negative");
    else if (s.rescueGameGemsAmount < 0)
        r.Fail("rescueGameGemsAmount", "must not be negative");
}

}  // namespace

AppSettingsLoader::Result AppSettingsLoader::Parse(const Json& json, const std::string& file) {
    if (!json.is_object()) return Result{nullptr, file + ": must hold one object of settings"};
    // Fields the document leaves out keep the defaults of AppSettings, and those pass CheckRanges:
    // store 0, rating 4.5, amounts 240, 35 and 35.
    auto s = std::make_shared<AppSettings>();
    std::string error;
    Utils::JsonFieldReader r(json, "", error);
    r.Int("currentAndroidStore", s->currentAndroidStore);
    r.String("privacyPolicyURL", s->privacyPolicyURL);
    r.Bool("enableSupportURL", s->enableSupportURL);
    r.String("supportURL", s->supportURL);
    r.String("appleID", s->appleID);
    r.Bool("showReviewPopupOnLaunch", s->showReviewPopupOnLaunch);
    r.String("reviewPopupAppLaunchCount", s->reviewPopupAppLaunchCount);
    r.Bool("showReviewPopupOnGameOver", s->showReviewPopupOnGameOver);
    r.String("reviewPopupGameOverCount", s->reviewPopupGameOverCount);
    r.Float("minRatingToNavigateToStore", s->minRatingToNavigateToStore);
    r.Bool("showAppleStoreReviewPopupOniOS", s->showAppleStoreReviewPopupOniOS);
    r.Bool("neverShowReviewPopupIfRated", s->neverShowReviewPopupIfRated);
    r.String("amazonReviewURL", s->amazonReviewURL);
    r.String("samsungReviewURL", s->samsungReviewURL);
    r.Bool("enableVibrations", s->enableVibrations);
    r.Int("defaultGemsAmount", s->defaultGemsAmount);
    r.Int("watchVideoRewardAmount", s->watchVideoRewardAmount);
    r.Int("rescueGameGemsAmount", s->rescueGameGemsAmount);
    r.Bool("useDailyRewards", s->useDailyRewards);
    // ReadRewards assigns the error without looking at it, so running it after a failed field
    // would replace the first message.
    if (error.empty()) ReadRewards(json, s->dailyRewardsSettings, error);
    if (error.empty()) CheckRanges(r, *s);
    // Entries read before a fault are dropped with the object, so a partly filled reward list
    // never reaches a caller.
    if (!error.empty()) return Result{nullptr, file + ": " + error};
    return Result{std::move(s), {}};
}

AppSettingsLoader::Result AppSettingsLoader::Load() {
    auto json = Engine::AssetLoader::LoadJson(kAsset);
    // The loader's message is passed on as it is; only errors from Parse get the file name put in
    // front here.
    if (!json) return Result{nullptr, json.Error().Message()};
    return Parse(json.Value(), std::string(kAsset) + ".json");
}

// Hands Load over as a function, so SharedAsset does the calling; the shared value is the whole
// Result, error text included.
AppSettingsLoader::Result AppSettingsLoader::LoadShared() { return Utils::SharedAsset<Result>::Get(&Load); }

// Takes only the settings pointer, so a caller has no error text to supply. It must use the same
// Result type as LoadShared to reach the same shared asset.
void AppSettingsLoader::SetShared(std::shared_ptr<const AppSettings> settings) {
    Utils::SharedAsset<Result>::Set(std::move(settings));
}

}  // namespace Tilvane
