#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PreferencesStore.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::PreferencesStore;

namespace {

std::string KeyOf(int i) { return "key" + std::to_string(i); }

// The child writes keys one by one and acknowledges each committed write through the pipe; the
// parent kills it mid-way. Every acknowledged write must be in the file afterwards.
TEST(PreferencesDurabilityTest, EveryAcknowledgedWriteSurvivesAKill) {
    EngineTests::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    constexpr int Writes = 100000;
    constexpr int KillAfter = 300;

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        std::string error;
        auto store = PreferencesStore::Open(file, error);
        if (!store) _exit(3);
        for (int i = 0; i < Writes; ++i) {
            const bool written =
                i % 2 == 0 ? store->SetInt(KeyOf(i), i * 7) : store->SetString(KeyOf(i), KeyOf(i));
            if (!written) _exit(4);
            const char ack = 'w';
            if (write(pipeFds[1], &ack, 1) != 1) _exit(5);
        }
        _exit(6);  // the parent should have killed us long before
    }
    close(pipeFds[1]);

    int acknowledged = 0;
    char buffer[4096];
    while (acknowledged < KillAfter) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        ASSERT_GT(n, 0) << "the writer stopped early";
        acknowledged += static_cast<int>(n);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
    // Acknowledgements sent before the kill landed are still in the pipe.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) acknowledged += static_cast<int>(n);
    close(pipeFds[0]);
    ASSERT_LT(acknowledged, Writes);

    std::string error;
    auto store = PreferencesStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    for (int i = 0; i < acknowledged; ++i) {
        if (i % 2 == 0) {
            ASSERT_EQ(store->GetInt(KeyOf(i), -1), i * 7) << "lost write " << i << " of " << acknowledged;
        } else {
            ASSERT_EQ(store->GetString(KeyOf(i)), KeyOf(i)) << "lost write " << i << " of " << acknowledged;
        }
    }
    EXPECT_GE(store->All().size(), static_cast<std::size_t>(acknowledged));
    EXPECT_TRUE(store->SetInt("after", 1)) << store->LastError();
}

}  // namespace
