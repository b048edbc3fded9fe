/*
 * Checks which addresses the browser launcher accepts and how it starts the external opener
 * program. The fixture begins in record-only mode, where accepted addresses are just listed; the
 * tests that need a real process switch that off and name an opener of their own before opening
 * anything. Scripts written to a temporary folder stand in for the browser, and failures are read
 * from LastError.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::Browser;

namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before each test and not restored in TearDown, so a test may switch it off without
        // affecting the next one.
        Browser::SetRecordOnly(true);
        Browser::ClearOpenedUrls();
    }
    void TearDown() override {
        Browser::SetOpener("xdg-open");
        Browser::ClearOpenedUrls();
    }
};

TEST_F(BrowserTest, OnlyWebAddressesAreOpened) {
    // The cases cover other schemes, text that a program could take for an option, a missing host,
    // and spaces, line breaks, quotes or angle brackets inside the address.
    const char* refused[] = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.com/file",
        "mailto:someone@example.com",
        "-h",
        "--help https://example.com",
        "https://",
        "http:///path",
        "https://example.com/a b",
        "https://example.com/\nrm",
        "https://example.com/\"quote\"",
        "https://example.com/<tag>",
        "httpsx://example.com",
        " https://example.com",
        "market://details?id=com.tilvane.game",
    };
    for (const char* url : refused) {
        EXPECT_FALSE(Engine::Application::OpenURL(url)) << url;
        EXPECT_NE(Browser::LastError().find("only http and https"), std::string::npos) << url;
    }
    // The prefix has 20 characters, so this address of 3020 is refused for its length alone.
    EXPECT_FALSE(Browser::IsAllowedUrl("https://example.com/" + std::string(3000, 'a')));
    EXPECT_TRUE(Browser::OpenedUrls().empty()) << "refused addresses are not recorded";

    // The scheme may be in capitals, and the comparison below requires the text and the order of
    // the calls to be kept as given.
    const std::vector<std::string> accepted = {
        "https://example.com",
        "HTTP://EXAMPLE.COM/Path?q=1&r=a%20b#frag",
        "https://play.example.com/store/apps/details?id=com.tilvane.game",
        "http://[::1]:8080/x",
    };
    for (const auto& url : accepted) EXPECT_TRUE(Browser::OpenURL(url)) << url;
    EXPECT_EQ(Browser::OpenedUrls(), accepted);
}

// The address reaches the opener as one argument, exactly as given, even with characters a shell
// would act on.
TEST_F(BrowserTest, OpenerIsExecutedDirectlyWithTheAddressAsItsArgument) {
    EngineTests::TempFolder folder;
    const auto opener = folder / "opener";
    const auto received = folder / "received";
    const auto marker = folder / "pwned";
    // The script writes the argument count and the first argument to a .tmp file and then renames
    // it. The loop below waits for the final name, so it cannot read a half-written file.
    EngineTests::WriteFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + received.string() +
                                       ".tmp'\nmv '" + received.string() + ".tmp' '" + received.string() +
                                       "'\n");
    chmod(opener.c_str(), 0755);
    Browser::SetOpener(opener.string());
    Browser::SetRecordOnly(false);

    const std::string url = "https://example.com/a?q=$(touch%20" + marker.string() + ");touch&x='1'*";
    ASSERT_TRUE(Browser::OpenURL(url)) << Browser::LastError();
    // OpenURL can return before the script has run, hence the polling; the limit keeps a failed
    // launch from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The leading 1 is the argument count: the address was not split.
    EXPECT_EQ(EngineTests::ReadFile(received), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(Browser::OpenedUrls(), std::vector<std::string>{url});
}

TEST_F(BrowserTest, MissingOpenerIsReported) {
    Browser::SetRecordOnly(false);
    Browser::SetOpener("tilvane-no-such-opener");
    EXPECT_FALSE(Browser::OpenURL("https://example.com"));
    EXPECT_NE(Browser::LastError().find("tilvane-no-such-opener was not found"), std::string::npos)
        << Browser::LastError();

    // Found and executable, but exec fails: the failure comes back from the detached process.
    EngineTests::TempFolder folder;
    // The file exists and may be executed, but the interpreter on its first line does not exist,
    // so the failure appears only at exec.
    EngineTests::WriteFile(folder / "broken", "#!/nonexistent/interpreter\n");
    chmod((folder / "broken").c_str(), 0755);
    Browser::SetOpener((folder / "broken").string());
    EXPECT_FALSE(Browser::OpenURL("https://example.com"));
    EXPECT_NE(Browser::LastError().find("cannot start " + (folder / "broken").string()), std::string::npos)
        << Browser::LastError();
}

}  // namespace
