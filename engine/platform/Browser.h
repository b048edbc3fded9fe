#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Opens web addresses in the user's browser. Only http and https addresses are accepted. On the
/// desktop the opener program (xdg-open) is executed directly with the address as its one argument —
/// never through a shell — in a detached process, so the game does not wait for it. Every accepted
/// request is recorded; in record-only mode (headless runs, tests) nothing is executed.
class Browser {
public:
    /// False when the address is refused or the opener could not be started.
    static bool OpenURL(const std::string& url);

    /// http:// or https:// (any letter case), a host, no spaces or control characters, only the
    /// characters an address may hold, and at most 2048 characters.
    static bool IsAllowedUrl(std::string_view url);

    static void SetRecordOnly(bool recordOnly);
    static bool RecordOnly();
    /// The program to execute, looked up in PATH unless it contains a '/'; "xdg-open" by default.
    static void SetOpener(const std::string& program);

    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
    /// Why the last OpenURL() returned false.
    static const std::string& LastError();
};

}  // namespace Engine
