/*
 * Checks a web address, records it and starts the opener program with it. OpenURL takes the steps
 * in order: IsAllowedUrl, the record, FindProgram, then Launch; the first one that fails leaves
 * its reason in the shared state and the call answers false. A success does not clear an earlier
 * reason, so LastError describes the latest call only when that call returned false.
 */
#include "engine/platform/Browser.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Engine {
namespace {

constexpr std::size_t MaxUrlLength = 2048;

struct BrowserState {
    bool recordOnly = false;
    std::string opener = "xdg-open";
    std::vector<std::string> opened;
    std::string lastError;
};

BrowserState& State() {
    static BrowserState state;
    return state;
}

bool IsUrlCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminator of its list, so without the second test a null character
    // inside the view would be accepted.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Only the text is lowered, so the prefix must be passed in lower case.
        if (c != prefix[i]) return false;
    }
    return true;
}

// The opener's full path, resolved here so the forked child only has to call exec.
std::string FindProgram(const std::string& program) {
    // A name with a slash skips PATH and is used as given; an empty result means nothing
    // executable was found.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t end = folders.find(':');
        std::string folder(folders.substr(0, end));
        // An empty PATH entry stands for the current folder: "/usr/bin::/bin" tries "./xdg-open"
        // second.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string_view::npos) return "";
        folders.remove_prefix(end + 1);
    }
}

// Starts `program url` as a grandchild that init adopts, so there is no zombie to reap and no wait
// beyond the exec itself. A close-on-exec pipe tells whether exec succeeded.
bool Launch(const std::string& program, const std::string& url, std::string& error) {
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) {
        error = std::string("cannot start the browser: ") + std::strerror(errno);
        return false;
    }
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        error = std::string("cannot start the browser: ") + std::strerror(errno);
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            const int failure = errno;
            [[maybe_unused]] ssize_t ignored = write(status[1], &failure, sizeof failure);
            _exit(127);
        }
        // The middle process exits at once, which orphans the grandchild and keeps the parent's
        // waitpid short.
        if (grandchild > 0) _exit(0);
        // A new session detaches the opener from the game's terminal. The signal mask is emptied
        // because it survives exec, and the opener would otherwise start with the signals blocked
        // that the game had blocked.
        setsid();
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Keep the opener off our standard input and output, which may carry the automation protocol.
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
        }
        execv(argv[0], argv);
        const int failure = errno;
        [[maybe_unused]] ssize_t ignored = write(status[1], &failure, sizeof failure);
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never reach end of file
    // after a successful exec.
    close(status[1]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t n;
    while ((n = read(status[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    close(status[0]);
    // A successful exec closes the last write end, so read returns 0. A whole int means the second
    // fork or the exec failed, and it holds that errno.
    if (n == static_cast<ssize_t>(sizeof failure)) {
        error = "cannot start " + program + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace

bool Browser::IsAllowedUrl(std::string_view url) {
    std::size_t schemeLength;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    if (url.size() > MaxUrlLength || url.size() == schemeLength) return false;
    const char hostStart = url[schemeLength];
    if (hostStart == '/' || hostStart == '?' || hostStart == '#' || hostStart == ':') return false;
    for (char c : url) {
        if (!IsUrlCharacter(c)) return false;
    }
    return true;
}

bool Browser::OpenURL(const std::string& url) {
    BrowserState& state = State();
    if (!IsAllowedUrl(url)) {
        state.lastError =
            "refused to open \"" + url.substr(0, 200) + "\": only http and https addresses are opened";
        return false;
    }
    // Recorded before the opener is looked up, so the list also holds addresses whose launch then
    // fails.
    state.opened.push_back(url);
    if (state.recordOnly) return true;
    const std::string program = FindProgram(state.opener);
    if (program.empty()) {
        state.lastError = "cannot open " + url + ": " + state.opener + " was not found";
        return false;
    }
    return Launch(program, url, state.lastError);
}

void Browser::SetRecordOnly(bool recordOnly) { State().recordOnly = recordOnly; }
bool Browser::RecordOnly() { return State().recordOnly; }
void Browser::SetOpener(const std::string& program) { State().opener = program; }
const std::vector<std::string>& Browser::OpenedUrls() { return State().opened; }
void Browser::ClearOpenedUrls() { State().opened.clear(); }
const std::string& Browser::LastError() { return State().lastError; }

}  // namespace Engine
