/*
 * Saves sprites as PNG files and checks that a decoder returns the same pixels, or that a refused
 * write gives its reason and leaves no file. Each test works in a folder named after the process
 * id, made before the test and removed after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/render/PngFile.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace EngineTests {
namespace {

using Engine::PngFile;

class PngFileTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tilvane-png-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override {
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// A 3 × 2 sprite with distinct, partly transparent pixels.
    static Engine::Sprite Sample() {
        Engine::Sprite s;
        s.width = 3, s.height = 2;
        for (uint32_t i = 0; i < 6; ++i) {
            // No channel wraps: pixel 0 is 0, 255, 0, 255 and pixel 5 is 200, 105, 35, 55. Copying
            // the bytes keeps their order in memory on any machine.
            const uint8_t bytes[4] = {uint8_t(40 * i), uint8_t(255 - 30 * i), uint8_t(7 * i),
                                      uint8_t(255 - 40 * i)};
            uint32_t p;
            std::memcpy(&p, bytes, 4);
            s.pixels.push_back(p);
        }
        return s;
    }
};

TEST_F(PngFileTest, ADecoderReadsBackEveryByte) {
    const Engine::Sprite sample = Sample();
    const std::string file = (folder / "sample.png").string();
    std::string error;
    ASSERT_TRUE(PngFile::Save(sample, file, &error)) << error;
    const Engine::Sprite png = EngineTests::ReadPng(file);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.pixels, sample.pixels);
}

// What the writer refuses (OutputFile's rules) comes back as the picture's error; nothing is left behind.
TEST_F(PngFileTest, AFailedWriteIsAnErrorNamingTheFile) {
    const Engine::Sprite sample = Sample();
    std::string error;
    // This path exists but is a device; the message shows it is refused for that, not for a failed
    // write.
    EXPECT_FALSE(PngFile::Save(sample, "/dev/full", &error));
    EXPECT_EQ(error, "cannot write /dev/full: it is not a regular file");
    const std::string missing = (folder / "no" / "such.png").string();
    EXPECT_FALSE(PngFile::Save(sample, missing, &error));
    // rfind from position 0 tests for a prefix, leaving the reason after the colon open.
    EXPECT_EQ(error.rfind("cannot write " + missing + ": ", 0), 0u) << error;
    EXPECT_FALSE(PngFile::Save(Engine::Sprite{}, (folder / "empty.png").string(), &error));
    EXPECT_NE(error.find("the sprite has no pixels"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
    // The writer must not create missing parent folders.
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

}  // namespace
}  // namespace EngineTests
