#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace EngineTests {

/// Runs `body` in a forked child and answers its exit code (-1 when it did not exit normally). For what a
/// test must not do to its own process: limit the size of files (a full disk), or drop root's rights.
inline int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// From now on no file of this process can grow beyond `bytes`: a write past it fails as on a full disk
/// (EFBIG) instead of ending the process with SIGXFSZ.
inline bool LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

/// Gives up root's right to write any file (the child becomes "nobody"); true when not root to begin with.
inline bool WithoutRootRights() {
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace EngineTests
