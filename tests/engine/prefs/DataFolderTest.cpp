/*
 * Checks how the data folder is chosen, created and tested for writing. An explicit path wins;
 * without one, XDG_DATA_HOME and then HOME decide. A folder that cannot be used gives an empty
 * result and an error naming the path, or calling it empty.
 */
#include <gtest/gtest.h>

#include "engine/prefs/DataFolder.h"
#include "tests/engine/prefs/EnvironmentGuard.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

TEST(DataFolderTest, OverrideIsCreatedWithItsParentsAndLeftClean) {
    EngineTests::TempFolder temp;
    std::string error;
    const auto folder = Engine::ResolveDataFolder((temp / "a/b/c/").string(), error);
    ASSERT_TRUE(folder) << error;
    // The trailing slash of the argument is gone from the result, which matters because paths with
    // and without it compare unequal.
    EXPECT_EQ(*folder, temp / "a/b/c");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    EXPECT_TRUE(std::filesystem::is_empty(*folder)) << "the write probe is removed";
}

TEST(DataFolderTest, ExistingFolderKeepsItsContents) {
    EngineTests::TempFolder temp;
    // Uses the real preferences file name, so creating the folder or probing it for writing must
    // not touch that file.
    EngineTests::WriteFile(temp / Engine::PreferencesFileName, "keep me");
    std::string error;
    ASSERT_TRUE(Engine::ResolveDataFolder(temp.Path().string(), error)) << error;
    EXPECT_EQ(EngineTests::ReadFile(temp / Engine::PreferencesFileName), "keep me");
}

TEST(DataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    EngineTests::TempFolder temp;
    EngineTests::EnvironmentGuard environment;
    std::string error;

    environment.Set("XDG_DATA_HOME", (temp / "xdg").c_str());
    EXPECT_EQ(Engine::ResolveDataFolder(std::nullopt, error), temp / "xdg/tilvane") << error;

    // The XDG specification has relative paths ignored, so this value counts as not set and HOME
    // decides.
    environment.Set("XDG_DATA_HOME", "relative/ignored");
    environment.Set("HOME", (temp / "home").c_str());
    EXPECT_EQ(Engine::ResolveDataFolder(std::nullopt, error), temp / "home/.local/share/tilvane") << error;

    environment.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Engine::ResolveDataFolder(std::nullopt, error), temp / "home/.local/share/tilvane") << error;
}

TEST(DataFolderTest, UnusableFolderGivesAnErrorNamingIt) {
    EngineTests::TempFolder temp;
    EngineTests::WriteFile(temp / "file", "not a folder");
    // Two links that point at each other can never be resolved, so even asking what is there
    // fails, which is a different error from a missing folder.
    std::filesystem::create_symlink(temp / "loop-b", temp / "loop-a");
    std::filesystem::create_symlink(temp / "loop-a", temp / "loop-b");
    struct Case {
        std::string dir;
        std::string expected;
    };
    // The expected texts are fragments. The last one starts at " data folder" and so leaves open
    // which step reports the loop.
    const std::vector<Case> cases = {
        {(temp / "file/sub").string(),
         "cannot create the data folder " + (temp / "file/sub").string() + ": "},
        {(temp / "file").string(),
         "the data folder " + (temp / "file").string() + " exists but is not a folder"},
        // Nobody, not even root, can create files in /proc.
        {"/proc", "the data folder /proc is not writable: "},
        {"", "empty path"},
        {(temp / "loop-a").string(), "cannot reach the data folder " + (temp / "loop-a").string() + ": "},
        {(temp / "loop-a/sub").string(), " data folder " + (temp / "loop-a/sub").string() + ": "},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Engine::ResolveDataFolder(c.dir, error)) << c.dir;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_GT(error.size(), error.find(": ") + 2) << "the OS reason follows: " << error;
    }
    // The first two cases ran into this file, and neither may have replaced or changed it.
    EXPECT_EQ(EngineTests::ReadFile(temp / "file"), "not a folder");
}

}  // namespace
