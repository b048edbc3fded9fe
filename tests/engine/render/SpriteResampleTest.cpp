#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/render/ScaledSpriteCache.h"

namespace EngineTests {
namespace {

uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t c[4] = {r, g, b, a};
    uint32_t p;
    std::memcpy(&p, c, 4);
    return p;
}

std::vector<uint32_t> Resample(const std::vector<uint32_t>& pixels, int pitch, SDL_Rect source, int w,
                               int h) {
    std::vector<uint32_t> out(size_t(w) * size_t(h), 0xdeadbeef);
    Engine::ScaledSpriteCache::Resample(pixels.data(), pitch, source, w, h, out.data());
    return out;
}

// A flat colour comes out as exactly that colour whatever the scale, so a stretched panel shows no banding;
// a fully transparent pixel comes out as zero bytes.
TEST(SpriteResampleTest, AFlatColourStaysExactlyItselfAtEverySize) {
    const std::vector<uint32_t> colours = {Rgba(255, 255, 255, 255), Rgba(86, 45, 31, 255),
                                           Rgba(13, 200, 7, 1),      Rgba(250, 3, 129, 127),
                                           Rgba(0, 0, 0, 254),       Rgba(77, 77, 77, 0)};
    for (uint32_t colour : colours)
        for (auto [sw, sh, w, h] : {std::array{32, 32, 400, 510},
                                    {48, 32, 23, 486},
                                    {3, 5, 1, 1},
                                    {128, 128, 27, 28},
                                    {7, 1, 61, 3}}) {
            std::vector<uint32_t> source(size_t(sw) * size_t(sh), colour);
            const uint32_t expected = (colour >> 24) == 0 ? 0 : colour;
            for (uint32_t p : Resample(source, sw, {0, 0, sw, sh}, w, h))
                ASSERT_EQ(p, expected)
                    << std::hex << colour << std::dec << " " << sw << "x" << sh << " -> " << w << "x" << h;
        }
}

TEST(SpriteResampleTest, ShrinkingAveragesAndTransparentNeighboursLeaveNoDarkFringe) {
    // Halving averages each 2 x 2 block.
    const std::vector<uint32_t> checker = {Rgba(0, 0, 0, 255), Rgba(200, 100, 40, 255),
                                           Rgba(200, 100, 40, 255), Rgba(0, 0, 0, 255)};
    EXPECT_EQ(Resample(checker, 2, {0, 0, 2, 2}, 1, 1)[0], Rgba(100, 50, 20, 255));

    // Red next to transparent black: the average is half-covered red, not a darker red.
    const std::vector<uint32_t> edge = {Rgba(255, 0, 0, 255), Rgba(0, 0, 0, 0)};
    EXPECT_EQ(Resample(edge, 2, {0, 0, 2, 1}, 1, 1)[0], Rgba(255, 0, 0, 128));

    // Only the source rectangle is read, at its place in a wider picture.
    const std::vector<uint32_t> strip = {Rgba(9, 9, 9, 255), Rgba(0, 0, 255, 255), Rgba(9, 9, 9, 255)};
    for (uint32_t p : Resample(strip, 3, {1, 0, 1, 1}, 5, 4)) EXPECT_EQ(p, Rgba(0, 0, 255, 255));
}

// A piece's texture holds the resampled pixels in its own layout, whether the cache writes them into a
// streaming texture or uploads them, and it is marked opaque only when no pixel lets the background through.
TEST(SpriteResampleTest, APieceHoldsTheResampledPixelsAndKnowsWhetherItIsOpaque) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    ASSERT_TRUE(renderer);
    for (bool translucent : {false, true}) {
        Engine::Sprite sprite;
        sprite.name = "piece";
        sprite.width = 24, sprite.height = 20;
        for (int y = 0; y < sprite.height; ++y)
            for (int x = 0; x < sprite.width; ++x)
                sprite.pixels.push_back(Rgba(uint8_t(x * 10), uint8_t(y * 12), uint8_t(200 - x * 3),
                                             translucent && x > 20 ? uint8_t(90) : uint8_t(255)));
        for (bool lockable : {false, true}) {
            Engine::ScaledSpriteCache cache(renderer, lockable);
            for (auto [w, h] : {std::array{61, 47}, {9, 13}}) {
                SCOPED_TRACE(testing::Message() << "translucent " << translucent << ", lockable " << lockable
                                                << ", " << w << " x " << h);
                const SDL_Rect whole{0, 0, sprite.width, sprite.height};
                const Engine::ScaledSpriteCache::Piece* piece = cache.Get(sprite, whole, w, h);
                ASSERT_TRUE(piece && piece->texture);
                EXPECT_EQ(piece->opaque, !translucent);
                std::vector<uint32_t> expected(size_t(w) * size_t(h));
                const std::vector<uint32_t> rgba = Resample(sprite.pixels, sprite.width, whole, w, h);
                SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                                  expected.data(), w * 4);
                // Copied unblended onto the canvas, the texture's bytes land there as they are.
                SDL_SetTextureBlendMode(piece->texture, SDL_BLENDMODE_NONE);
                const SDL_Rect to{0, 0, w, h};
                SDL_RenderCopy(renderer, piece->texture, nullptr, &to);
                SDL_RenderFlush(renderer);
                for (int y = 0; y < h; ++y)
                    ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(canvas->pixels) + y * canvas->pitch,
                                          expected.data() + size_t(y) * size_t(w), size_t(w) * 4),
                              0)
                        << "row " << y;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

}  // namespace
}  // namespace EngineTests
