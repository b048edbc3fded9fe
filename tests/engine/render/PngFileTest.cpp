#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/PngFile.h"
#include "engine/ui/Sprite.h"

namespace EngineTests {
namespace {

using Engine::PngFile;

class PngFileTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tilvane-png-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// A 3 × 2 sprite with distinct, partly transparent pixels.
    static Engine::Sprite Sample() {
        Engine::Sprite s;
        s.width = 3, s.height = 2;
        for (uint32_t i = 0; i < 6; ++i) {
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
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 3);
    ASSERT_EQ(rgba->h, 2);
    for (int y = 0; y < 2; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        EXPECT_EQ(std::memcmp(row, &sample.pixels[static_cast<size_t>(y) * 3], 12), 0) << "row " << y;
    }
    SDL_FreeSurface(rgba);
}

TEST_F(PngFileTest, FailedWritesAreErrorsAndLeaveNoPartialFile) {
    const Engine::Sprite sample = Sample();
    struct Case {
        const char* what;
        std::string path;
        const char* expected;
    };
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {
        {"a full device", "/dev/full", "cannot write /dev/full: not a regular file"},
        {"a missing folder", (folder / "no" / "such.png").string(), "No such file or directory"},
        {"a folder", folder.string(), "cannot write"},
        {"a pipe without a reader", fifo, "cannot write"},
        {"no name", "", "no file name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PngFile::Save(sample, c.path, &error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
    std::string error;
    EXPECT_FALSE(PngFile::Save(Engine::Sprite{}, (folder / "empty.png").string(), &error));
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

// A file-size limit makes the disk "full" after a few bytes: the write fails part-way, as on a full device.
TEST_F(PngFileTest, AWriteCutShortIsAnErrorAndTheStubIsRemoved) {
    Engine::Sprite noise;
    noise.width = noise.height = 64;
    uint32_t state = 12345;
    for (int i = 0; i < 64 * 64; ++i) noise.pixels.push_back(state = state * 1664525u + 1013904223u);
    const std::string file = (folder / "cut.png").string();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool saved = PngFile::Save(noise, file, &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("cannot write " + file + ": File too large"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PngFileTest, AnExistingFileIsReplacedWhole) {
    const std::string file = (folder / "old.png").string();
    std::ofstream(file) << std::string(100000, 'x');
    std::string error;
    ASSERT_TRUE(PngFile::Save(Sample(), file, &error)) << error;
    EXPECT_LT(std::filesystem::file_size(file), 1000u);
    SDL_Surface* png = IMG_Load(file.c_str());
    EXPECT_NE(png, nullptr) << IMG_GetError();
    SDL_FreeSurface(png);
}

}  // namespace
}  // namespace EngineTests
