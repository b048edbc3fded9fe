#pragma once
#include <string>

namespace Tilvane {

/// The product's web addresses ("WebAddresses" asset) and the one way the screens open an address: only an
/// absolute https address is opened, by the platform's opener run directly with the address as its one
/// argument; anything else opens nothing and logs one line. Headless runs record the address instead.
class WebAddress {
public:
    /// The configured address of `key` ("supportPage", "privacyPolicy", "storeDetailsPage"), "" when the
    /// asset or the key is missing.
    static std::string Configured(const std::string& key);
    /// Opens `url`; false (with the line logged) when it is empty, not https or refused by the opener.
    /// `what` names the address in the log line ("the support page").
    static bool Open(const std::string& url, const std::string& what);

    static constexpr const char* kAsset = "WebAddresses";
};

}  // namespace Tilvane
