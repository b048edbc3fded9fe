/*
 * Checks how a line source over files and descriptors cuts input into lines and which status each
 * read reports. Files are read with waiting allowed, while a pipe is fed piece by piece and
 * polled. Unfinished text is kept between calls, so the order of writes and reads decides each
 * expected status.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/backend/headless/FileLineSource.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Engine {
namespace {

using Status = LineSource::Status;

std::vector<std::string> ReadAll(LineSource& source) {
    std::vector<std::string> lines;
    std::string line;
    while (source.Next(line, true) == Status::Line) lines.push_back(line);
    return lines;
}

TEST(FileLineSourceTest, ReadsAScriptFileToItsLastLineWithOrWithoutALineEnd) {
    EngineTests::TempFolder folder;
    EngineTests::WriteFile(folder / "a.txt", "dump\r\n\nwait 1\nquit");
    std::string error;
    auto source = FileLineSource::Open(folder / "a.txt", error);
    ASSERT_TRUE(source) << error;
    // Only the newline is stripped: the carriage return stays in the line, and an empty line is
    // delivered, not skipped.
    EXPECT_EQ(ReadAll(*source), (std::vector<std::string>{"dump\r", "", "wait 1", "quit"}));
    std::string line;
    EXPECT_EQ(source->Next(line, true), Status::End);

    EXPECT_FALSE(FileLineSource::Open(folder / "missing.txt", error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_FALSE(FileLineSource::Open(folder.Path(), error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(FileLineSourceTest, APolledPipeGivesWholeLinesOnlyAndNeverBlocks) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    auto source = FileLineSource::FromDescriptor(fds[0], true, "pipe");
    std::string line;
    EXPECT_EQ(source->Next(line, false), Status::Pending);
    ASSERT_EQ(write(fds[1], "fra", 3), 3);
    EXPECT_EQ(source->Next(line, false), Status::Pending);
    // Completes the held fragment and starts another: "fra" plus "mes 2" gives "frames 2", while
    // "ta" has no newline yet and stays pending.
    ASSERT_EQ(write(fds[1], "mes 2\nta", 8), 8);
    EXPECT_EQ(source->Next(line, false), Status::Line);
    EXPECT_EQ(line, "frames 2");
    EXPECT_EQ(source->Next(line, false), Status::Pending);
    // Closing the write end turns the held "ta" into a last line; only the read after it reports
    // End.
    close(fds[1]);
    EXPECT_EQ(source->Next(line, false), Status::Line);
    EXPECT_EQ(line, "ta");
    EXPECT_EQ(source->Next(line, false), Status::End);
}

TEST(FileLineSourceTest, AnOverlongLineFailsTheSource) {
    EngineTests::TempFolder folder;
    EngineTests::WriteFile(folder / "long.txt",
                           "dump\n" + std::string(FileLineSource::MaxLineBytes + 1, 'x') + "\n");
    std::string error;
    auto source = FileLineSource::Open(folder / "long.txt", error);
    ASSERT_TRUE(source);
    std::string line;
    EXPECT_EQ(source->Next(line, true), Status::Line);
    EXPECT_EQ(source->Next(line, true), Status::Failed);
    EXPECT_NE(source->Error().find("longer than"), std::string::npos) << source->Error();
    // The failure is lasting: reading again does not skip past the long line.
    EXPECT_EQ(source->Next(line, true), Status::Failed);
}

}  // namespace
}  // namespace Engine
