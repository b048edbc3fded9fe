/*
 * Checks the PNG writer by encoding generated images and decoding them again with SDL_image, so an
 * error shared by the writer and its own reader could not hide. Further tests cover the compressed
 * size, the two checksums and the failures that Save reports.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/raster/DeflateEncoder.h"
#include "engine/render/raster/PngWriter.h"

namespace EngineTests {
namespace {

using Engine::DeflateEncoder;
using Engine::PixelImage;
using Engine::PngWriter;

// Flat areas, gradients and noise, so both long matches and literals get encoded.
PixelImage Sample(int w, int h) {
    PixelImage image(w, h);
    // The fixed start value makes the noise the same on every run, so a failure can be repeated.
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint8_t* p = &image.Bytes()[(static_cast<size_t>(y) * w + x) * 4];
            // The rows are split into thirds: flat, gradient, noise. With a height of 1 both
            // limits are 0, so the 1 by 1 image is noise only.
            if (y < h / 3) {
                p[0] = 20, p[1] = 30, p[2] = 60, p[3] = 255;
            } else if (y < 2 * h / 3) {
                p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y * 3), p[2] = 200,
                p[3] = static_cast<uint8_t>(x + y);
            } else {
                std::memcpy(p, &noise, 4);
            }
        }
    }
    return image;
}

/// Decodes with SDL_image, a decoder independent of the writer.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& png, int& w, int& h) {
    // SDL reads straight from this memory without copying it, so the PNG bytes must outlive the
    // load.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream itself, even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    // On failure w and h keep the caller's values; the test passes zeros, so its size check then
    // fails and prints the reason.
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = rgba->w, h = rgba->h;
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Copying row by row drops any padding at the end of the surface's rows.
        std::memcpy(&bytes[static_cast<size_t>(y) * w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(w) * 4);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

TEST(PngWriterTest, AnIndependentDecoderReadsBackEveryByte) {
    for (auto mode : {DeflateEncoder::Mode::Stored, DeflateEncoder::Mode::Fast}) {
        // The largest image holds 480000 raw bytes, more than the 65535 that one stored deflate
        // block can carry, so several blocks are needed.
        for (auto [w, h] : {std::pair{1, 1}, std::pair{97, 61}, std::pair{300, 400}}) {
            const PixelImage image = Sample(w, h);
            int dw = 0, dh = 0;
            const std::vector<uint8_t> decoded = Decode(PngWriter::Encode(image, mode), dw, dh);
            ASSERT_EQ(dw, w) << IMG_GetError();
            ASSERT_EQ(dh, h);
            EXPECT_TRUE(decoded == image.Bytes()) << w << "x" << h << " mode " << static_cast<int>(mode);
        }
    }
}

TEST(PngWriterTest, FastModeCompressesFlatImages) {
    PixelImage flat(512, 512);
    flat.Clear({0.1f, 0.2f, 0.4f, 1});
    const size_t raw = flat.Bytes().size();
    // Raw size is 512 * 512 * 4 = 1048576 bytes, so the result must stay below 20971.
    EXPECT_LT(PngWriter::Encode(flat).size(), raw / 50);
    // Stored mode compresses nothing, and headers, checksums and a filter byte per row come on
    // top.
    EXPECT_GT(PngWriter::Encode(flat, DeflateEncoder::Mode::Stored).size(), raw);
}

TEST(PngWriterTest, ChecksumsMatchTheirPublishedValues) {
    const char* iend = "IEND";
    // A PNG chunk's checksum covers its type and data; this chunk has no data, so the four letters
    // are the whole input.
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>(iend), 4), 0xAE426082u);
    const char* word = "Wikipedia";
    EXPECT_EQ(DeflateEncoder::Adler32(reinterpret_cast<const uint8_t*>(word), 9), 0x11E60398u);
}

TEST(PngWriterTest, SaveReportsWhatWentWrong) {
    std::string error;
    EXPECT_FALSE(PngWriter::Save(Sample(4, 4), "/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
    // An image without pixels is refused by Save and encodes to no bytes at all.
    EXPECT_FALSE(PngWriter::Save(PixelImage(), "/tmp/unused.png", &error));
    EXPECT_TRUE(PngWriter::Encode(PixelImage()).empty());

    const auto path = std::filesystem::temp_directory_path() / "tilvane-png-writer-test.png";
    ASSERT_TRUE(PngWriter::Save(Sample(16, 8), path.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 16);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace EngineTests
