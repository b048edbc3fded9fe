/*
 * Checks how ad settings are parsed from JSON: which defaults stand when fields are absent, which
 * spellings are accepted, and how faults are worded. The cases feed small JSON texts straight to
 * Parse, while one check calls Load and so also depends on the settings asset being found at run
 * time.
 */
#include <gtest/gtest.h>

#include "src/ads/AdSettingsLoader.h"

namespace Tilvane::Ads {
namespace {

using Json = nlohmann::ordered_json;

TEST(AdSettingsLoaderTest, ReadsTheFieldsAndKeepsTheDefaultsOfAbsentOnes) {
    auto defaults = AdSettingsLoader::Parse(Json::object());
    // ASSERT ends the test on failure, so the settings pointer is not followed when parsing
    // failed.
    ASSERT_TRUE(defaults.Ok()) << defaults.error;
    EXPECT_TRUE(defaults.settings->enableConsent);
    EXPECT_EQ(defaults.settings->consentSelection, ConsentSelection::RequiredAll);
    EXPECT_TRUE(defaults.settings->showInterstitialOnGameOver);

    // The selection may be written as a name or as a number, and both spellings must give the same
    // value. The raw literal keeps the quotes, so the first is inserted as a JSON string and the
    // second as a bare number.
    for (const char* selection : {R"("NotRequired")", "0"}) {
        auto read = AdSettingsLoader::Parse(
            Json::parse(std::string(R"({"enableConsent": false, "consentSelection": )") + selection +
                        R"(, "rewardedVideoSeconds": 3})"));
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_FALSE(read.settings->enableConsent);
        EXPECT_EQ(read.settings->consentSelection, ConsentSelection::NotRequired);
        EXPECT_FLOAT_EQ(read.settings->rewardedVideoSeconds, 3);
    }
    auto shipped = AdSettingsLoader::Load();
    EXPECT_TRUE(shipped.Ok()) << shipped.error;
}

TEST(AdSettingsLoaderTest, AWrongValueIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Covers a wrong type, an unknown name, an unlisted number, values below and above the allowed
    // range, and a root that is not an object.
    const Case cases[] = {
        {R"({"enableConsent": "yes"})", "AdSettings.json: enableConsent must be true or false"},
        {R"({"consentSelection": "Some"})", "AdSettings.json: consentSelection must be"},
        {R"({"consentSelection": 2})", "AdSettings.json: consentSelection must be"},
        {R"({"houseAdSeconds": -1})", "AdSettings.json: houseAdSeconds must be from 0 to 120 seconds"},
        {R"({"rewardedVideoSeconds": 1000})", "AdSettings.json: rewardedVideoSeconds must be from 0 to 120"},
        {R"([1, 2])", "AdSettings.json: must hold one object"},
    };
    for (const Case& c : cases) {
        auto result = AdSettingsLoader::Parse(Json::parse(c.json));
        EXPECT_FALSE(result.Ok()) << c.json;
        // Position 0 means the message starts with the expected text, so an entry may leave out
        // the end of the message, as the consentSelection ones do.
        EXPECT_EQ(result.error.rfind(c.fault, 0), 0u) << c.json << " gave " << result.error;
    }
}

}  // namespace
}  // namespace Tilvane::Ads
