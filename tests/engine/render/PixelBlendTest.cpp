/*
 * Compares PixelBlend with SDL's software renderer byte by byte, for blended and plain fills and
 * copies. A test makes a start image of random pixels, lets BySdl run the SDL calls on it under a
 * clip, and repeats the drawing with PixelBlend on a copy of that start image. Colours, texels and
 * start pixels come from one seeded generator, so the order of the draws decides what a round
 * sees. The texture SDL copies from is filled from the same vector PixelBlend reads, and has to be
 * updated before SDL draws.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/PixelBlend.h"
#include "tests/engine/render/SdlCanvasFixture.h"

namespace EngineTests {
namespace {

using Engine::PixelTarget;

// The same drawing by SDL's software renderer and by PixelBlend, on random pixels, must give the same bytes:
// a picture may be drawn either way, and a frame drawn in parts must equal one drawn whole.
constexpr int kWidth = 67, kHeight = 41;  // odd widths leave a tail after each run of four pixels

class PixelBlendTest : public SdlCanvasFixture<kWidth, kHeight> {
protected:
    static constexpr int W = kWidth, H = kHeight;

    // All 32 bits of a draw are used, so alpha is as random as the colours and its blending is
    // compared too.
    std::vector<uint32_t> Random(size_t n) {
        std::vector<uint32_t> v(n);
        for (auto& p : v) p = uint32_t(rng_());
        return v;
    }

    // A source the size sw × sh that PixelBlend reads as the picture does: a streaming ARGB8888 texture.
    static constexpr int sw = 29, sh = 17;
    // Null when SDL cannot create the texture, which the tests check; the caller destroys it. The
    // blend mode stays with the texture for all its copies.
    SDL_Texture* SourceTexture(SDL_BlendMode blend) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, sw, sh);
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        return texture;
    }

    // googletest builds a new fixture for each test, so each starts again from this seed and gets
    // the same numbers alone or among the others.
    std::mt19937 rng_{11};
};

TEST_F(PixelBlendTest, ATranslucentFillGivesSdlsBytes) {
    const SDL_Rect whole{0, 0, W, H};
    // The third rectangle reaches past its clip on all sides (x -9 to 40, y -4 to 85), so only the
    // clip's 22 × 30 pixels may change: five runs of four and a tail of two in each row.
    for (const auto& [fillRect, fillClip] : {std::pair{whole, whole},
                                             {SDL_Rect{5, 3, 31, 20}, whole},
                                             {SDL_Rect{-9, -4, 50, 90}, SDL_Rect{7, 2, 22, 30}}}) {
        const SDL_Rect rect = fillRect, clip = fillClip;  // clang 14 cannot capture a structured binding
        for (int round = 0; round < 20; ++round) {
            // The remainder keeps alpha within 0 to 254, so no round becomes an opaque fill.
            const SDL_Color c{uint8_t(rng_()), uint8_t(rng_()), uint8_t(rng_()), uint8_t(rng_() % 255)};
            const auto start = Random(size_t(W) * H);
            const auto expected = BySdl(start, clip, [&] {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRect(renderer_, &rect);
            });
            auto mine = start;
            Engine::PixelBlend::Fill(PixelTarget{mine.data(), W, W, H}, rect, clip, c);
            ASSERT_EQ(mine, expected) << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ","
                                      << int(c.a) << " rect " << rect.x << "," << rect.y;
        }
    }
}

TEST_F(PixelBlendTest, ABlendedCopyWithOrWithoutModulationGivesSdlsBytes) {
    SDL_Texture* texture = SourceTexture(SDL_BLENDMODE_BLEND);
    ASSERT_NE(texture, nullptr);
    const SDL_Rect whole{0, 0, W, H};
    struct Case {
        SDL_Rect rect, clip;
        bool tint, fade;
    };
    // Without modulation SDL takes another blitter with other roundings.
    for (const Case& k :
         {Case{{3, 4, sw, sh}, whole, false, true}, Case{{30, 20, sw, sh}, whole, true, false},
          Case{{-5, 30, sw, sh}, whole, true, true},
          Case{{10, 10, sw, sh}, SDL_Rect{14, 12, 9, 30}, true, true},
          Case{{2, 9, sw, sh}, whole, false, false},
          Case{{40, -3, sw, sh}, SDL_Rect{0, 0, 60, 12}, false, false}}) {
        for (int round = 0; round < 20; ++round) {
            auto pixels = Random(size_t(sw) * sh);
            // About one pixel in six is changed: 0x80123456 becomes 0xff123456 or 0x00123456. A
            // clear pixel keeps its colour bits, so they would show if they leaked into the
            // result.
            for (auto& p : pixels)  // opaque and fully transparent pixels take their own ways
                if (rng_() % 6 == 0) p = rng_() % 2 ? p | 0xff000000u : p & 0x00ffffffu;
            SDL_UpdateTexture(texture, nullptr, pixels.data(), sw * 4);
            // Full white means no modulation. One texture serves all the cases and keeps its
            // modulation between them, so the values are set again in every round, even when they
            // are neutral.
            SDL_Color mod{255, 255, 255, 255};
            if (k.tint) mod.r = uint8_t(rng_()), mod.g = uint8_t(rng_()), mod.b = uint8_t(rng_());
            if (k.fade) mod.a = uint8_t(rng_() % 255);
            const auto start = Random(size_t(W) * H);
            const auto expected = BySdl(start, k.clip, [&] {
                SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
                SDL_SetTextureAlphaMod(texture, mod.a);
                SDL_RenderCopy(renderer_, texture, nullptr, &k.rect);
            });
            auto mine = start;
            const PixelTarget target{mine.data(), W, W, H};
            if (k.tint || k.fade)
                Engine::PixelBlend::Copy(target, k.rect, k.clip, pixels.data(), sw, mod);
            else
                Engine::PixelBlend::Over(target, k.rect, k.clip, pixels.data(), sw);
            ASSERT_EQ(mine, expected) << "mod " << int(mod.r) << "," << int(mod.g) << "," << int(mod.b) << ","
                                      << int(mod.a) << " at " << k.rect.x << "," << k.rect.y;
        }
    }
    SDL_DestroyTexture(texture);
}

TEST_F(PixelBlendTest, AnUnblendedFillOrCopyGivesSdlsBytes) {
    SDL_Texture* texture = SourceTexture(SDL_BLENDMODE_NONE);
    ASSERT_NE(texture, nullptr);
    const SDL_Rect whole{0, 0, W, H};
    for (const auto& [drawRect, drawClip] : {std::pair{SDL_Rect{3, 4, sw, sh}, whole},
                                             {SDL_Rect{-5, 30, sw, sh}, whole},
                                             {SDL_Rect{50, -6, sw, sh}, SDL_Rect{20, 0, 40, 9}}}) {
        const SDL_Rect rect = drawRect, clip = drawClip;
        const auto pixels = Random(size_t(sw) * sh);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), sw * 4);
        const SDL_Color c{uint8_t(rng_()), uint8_t(rng_()), uint8_t(rng_()), uint8_t(rng_())};
        const auto start = Random(size_t(W) * H);
        const auto expected = BySdl(start, clip, [&] {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &rect);
            const SDL_Rect below{rect.x + 7, rect.y + 5, sw, sh};
            SDL_RenderCopy(renderer_, texture, nullptr, &below);
        });
        auto mine = start;
        const PixelTarget target{mine.data(), W, W, H};
        // The widening casts come before the shifts: a bare byte would be promoted to signed int,
        // where an alpha of 128 or more does not fit after a shift by 24.
        const uint32_t argb = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        Engine::PixelBlend::Set(target, rect, clip, argb);
        // The copy lies 7 right of and 5 below the fill, so both stay visible: a fill at 3,4 is
        // overlaid from 10,9 on, which leaves a band of it at the top and left.
        Engine::PixelBlend::Put(target, SDL_Rect{rect.x + 7, rect.y + 5, sw, sh}, clip, pixels.data(), sw);
        ASSERT_EQ(mine, expected) << "at " << rect.x << "," << rect.y;
    }
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace EngineTests
