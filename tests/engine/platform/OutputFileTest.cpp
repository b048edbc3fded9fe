/*
 * Checks that output files are written whole or refused with an error that explains why. The
 * fixture owns a temporary folder, a list of guarded store paths and the error text, and its
 * Write() helper passes them on to OutputFile::Write. Tests that could hang or that limit file
 * sizes call OutputFile::Write in a forked child and report back through its exit code.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/OutputFile.h"
#include "tests/engine/prefs/ChildProcess.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Engine {
namespace {

class OutputFileTest : public ::testing::Test {
protected:
    bool Write(const std::filesystem::path& file, std::string_view bytes = "picture") {
        // Emptied first, so a message checked afterwards can only come from this call.
        error.clear();
        return OutputFile::Write(file, bytes, guarded, error);
    }

    EngineTests::TempFolder folder;
    std::filesystem::path store = folder / "prefs.sqlite3";
    // Built from store, which is built from folder, so these members must stay in this declaration
    // order. The suffixes are those SQLite gives its write-ahead log and rollback journal.
    std::vector<std::filesystem::path> guarded{store, store.string() + "-wal", store.string() + "-journal"};
    std::string error;
};

TEST_F(OutputFileTest, WritesANewFileAndReplacesAnExistingOne) {
    ASSERT_TRUE(Write(folder / "shot.png", "first picture")) << error;
    EXPECT_EQ(EngineTests::ReadFile(folder / "shot.png"), "first picture");
    ASSERT_TRUE(Write(folder / "shot.png", "second")) << error;
    EXPECT_EQ(EngineTests::ReadFile(folder / "shot.png"), "second") << "nothing of the longer file stays";
}

TEST_F(OutputFileTest, WritesNothingButRegularFiles) {
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    for (const std::filesystem::path& file :
         {folder / "folder", folder / "pipe", std::filesystem::path("/dev/full"),
          std::filesystem::path("/dev/null")}) {
        // Writing to /dev/null would otherwise appear to succeed and lose the picture, so the type
        // of file has to decide, not the result of the write.
        EXPECT_FALSE(Write(file)) << file;
        EXPECT_EQ(error, "cannot write " + file.string() + ": it is not a regular file");
    }
    EXPECT_FALSE(Write(""));
    EXPECT_FALSE(Write(folder / "absent" / "shot.png"));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// A pipe with someone reading it must not be fed, and one without a reader must not hang the game.
TEST_F(OutputFileTest, APipeIsRefusedWithoutWaitingAndIsNotFed) {
    const auto pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int code = EngineTests::RunInChild([&] {
        alarm(5);  // a blocked open ends the child, and the test fails
        std::string why;
        return OutputFile::Write(pipe, "picture", {}, why) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    // Without O_NONBLOCK this open would itself wait for a writer. With a reader present a
    // writer's open no longer blocks, so the refusal below cannot come from a missing reader.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(Write(pipe));
    char byte;
    // An empty pipe gives 0 when no writer has it open and -1 when one has; a fed pipe would give
    // 1.
    EXPECT_LE(read(reader, &byte, 1), 0) << "nothing was written into the pipe";
    close(reader);
}

TEST_F(OutputFileTest, NeverWritesTheStoresOwnFilesHoweverTheyAreNamed) {
    EngineTests::WriteFile(store, "the player's preferences");
    std::filesystem::create_symlink(store, folder / "link.png");
    std::filesystem::create_hard_link(store, folder / "hard.png");
    std::filesystem::create_directory(folder / "sub");
    const std::vector<std::filesystem::path> ways = {
        store, folder / "link.png", folder / "hard.png", folder / "sub" / ".." / "prefs.sqlite3",
        // Not there yet: a journal written there would be taken for the database's own.
        store.string() + "-journal"};
    for (const auto& way : ways) {
        EXPECT_FALSE(Write(way)) << way;
        EXPECT_NE(error.find("one of the preferences store's own files"), std::string::npos) << error;
    }
    EXPECT_EQ(EngineTests::ReadFile(store), "the player's preferences");
    EXPECT_FALSE(std::filesystem::exists(store.string() + "-journal"));
}

TEST_F(OutputFileTest, AFullDiskIsAnErrorAndLeavesNoHalfFile) {
    const auto shot = folder / "shot.png";
    const int code = EngineTests::RunInChild([&] {
        // The limit cannot be lifted again without privileges, hence the child. Of the 5000 bytes
        // only 1000 fit, so the write breaks off part-way. Code 10 means no limit could be set, 11
        // that the write claimed success, 12 that the message was wrong.
        if (!EngineTests::LimitFileSize(1000)) return 10;
        std::string why;
        if (OutputFile::Write(shot, std::string(5000, 'p'), {}, why)) return 11;
        return why.rfind("cannot write " + shot.string() + ": File too large", 0) == 0 ? 0 : 12;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace Engine
