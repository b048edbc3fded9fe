/*
 * Checks which addresses get opened and that the configured product addresses use https and are
 * allowed by the browser. Recording mode turns an accepted address into a list entry the test can
 * read. Mode and list are static state, so the first test puts both in order when it is done.
 */
#include "src/ui/WebAddress.h"

#include <gtest/gtest.h>

#include "engine/platform/Browser.h"

namespace Tilvane {
namespace {

// Only an absolute https address reaches the opener; headless runs (record-only) open nothing.
TEST(WebAddressTest, OnlyAbsoluteHttpsAddressesAreOpened) {
    const bool recordOnly = Engine::Browser::RecordOnly();
    Engine::Browser::SetRecordOnly(true);
    Engine::Browser::ClearOpenedUrls();
    struct Case {
        const char* url;
        bool opened;
    };
    // The refused cases are an empty text, plain http, a missing scheme and a space in the path.
    for (Case c : {Case{"", false}, Case{"http://tilvane.example/support", false}, Case{"tilvane.example", false},
                   Case{"https://tilvane.example/a b", false},
                   Case{"https://tilvane.example/support", true}})
        EXPECT_EQ(WebAddress::Open(c.url, "the test page"), c.opened) << c.url;
    // Refused addresses must not merely return false but also leave no entry.
    EXPECT_EQ(Engine::Browser::OpenedUrls(), std::vector<std::string>{"https://tilvane.example/support"});
    Engine::Browser::ClearOpenedUrls();
    Engine::Browser::SetRecordOnly(recordOnly);
}

TEST(WebAddressTest, TheProductAddressesAreConfiguredAndSafe) {
    for (const char* key : {"supportPage", "privacyPolicy", "storeDetailsPage"}) {
        const std::string url = WebAddress::Configured(key);
        EXPECT_EQ(url.rfind("https://", 0), 0u) << key;
        // The store address is completed with the app's identifier before use, so each address is
        // checked with one attached.
        EXPECT_TRUE(Engine::Browser::IsAllowedUrl(url + "com.tilvane.game")) << key;
    }
    EXPECT_EQ(WebAddress::Configured("nowhere"), "");
}

}  // namespace
}  // namespace Tilvane
