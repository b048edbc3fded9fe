// Textured triangles drawn by PixelTriangles give the bytes SDL's software renderer gives for the same
// SDL_RenderGeometry call: a picture may be drawn either way, and a frame drawn in parts equals one drawn
// whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/PixelTriangles.h"
#include "tests/engine/render/SdlCanvasFixture.h"

namespace EngineTests {
namespace {

constexpr int kWidth = 97, kHeight = 83;

class PixelTrianglesTest : public SdlCanvasFixture<kWidth, kHeight> {
protected:
    static constexpr int W = kWidth, H = kHeight;
    static constexpr int TW = 23, TH = 19;  // the texture

    uint32_t Next() { return uint32_t(rng_()); }
    // The standard leaves the algorithm of this distribution to the library, so the shapes may
    // differ between standard libraries, while the numbers from Next() do not.
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Takes one number from the generator whether opaque or not, so the flag does not shift the
    // values that follow.
    SDL_Color Color(bool opaque) {
        const uint32_t v = Next();
        return SDL_Color{Uint8(v), Uint8(v >> 8), Uint8(v >> 16), opaque ? Uint8(255) : Uint8(v >> 24)};
    }

    std::mt19937 rng_{5};
};

TEST_F(PixelTrianglesTest, TurnedQuadsAndLooseTrianglesGiveSdlsBytes) {
    int drawn = 0;
    for (bool rgbaBytes : {true, false}) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, rgbaBytes ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, TW, TH);
        ASSERT_NE(texture, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        std::vector<uint32_t> texels(size_t(TW) * TH);
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE(testing::Message() << (rgbaBytes ? "RGBA32" : "ARGB8888") << " round " << round);
            // Texels: opaque, clear and in between, as sprites have them.
            for (uint32_t& t : texels) {
                t = Next();
                // In every third round the texels start out opaque, yet about one in seven is
                // still cleared by the next line. On a little-endian machine alpha is the top byte
                // in both formats, so the same masks serve both.
                if (round % 3 == 0) t |= 0xff000000u;
                if (t % 7 == 0) t &= 0x00ffffffu;
            }
            SDL_UpdateTexture(texture, nullptr, texels.data(), TW * 4);
            std::vector<uint32_t> start(size_t(W) * H);
            for (uint32_t& p : start) p = Next();

            // A quad turned about its centre (two triangles sharing an edge, as a tilted block is drawn),
            // some of it off the target, or three loose corners; one colour or one a corner.
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            // Every fourth round has a colour for each corner. Those rounds are odd, so their
            // alphas are random; opaque tints come only in even rounds, where the corners share
            // one colour.
            const bool uniform = round % 4 != 3;
            const SDL_Color tint = Color(round % 2 == 0);
            if (round % 5 != 4) {
                const float cx = Uniform(-10, W + 10), cy = Uniform(-10, H + 10);
                // The angle stays between 0 and a quarter turn (about 1.57) without reaching
                // either, so no quad is axis-aligned; the test below covers that case.
                const float half = Uniform(2, 40), angle = Uniform(0.05f, 1.5f);
                const float u0 = Uniform(0, 0.5f), u1 = Uniform(0.5f, 1), v0 = Uniform(0, 0.5f),
                            v1 = Uniform(0.5f, 1);
                const float corners[4][4] = {
                    {-1, -1, u0, v0}, {1, -1, u1, v0}, {1, 1, u1, v1}, {-1, 1, u0, v1}};
                for (const auto& k : corners) {
                    // With half 10 and angle 0.5 the corner (1, -1) is first (10, -10) and, once
                    // turned, lies about 13.6 right of and 4.0 above the centre.
                    const float x = k[0] * half, y = k[1] * half;
                    vertices.push_back({{cx + x * std::cos(angle) - y * std::sin(angle),
                                         cy + x * std::sin(angle) + y * std::cos(angle)},
                                        uniform ? tint : Color(round % 2 == 0),
                                        {k[2], k[3]}});
                }
                // Both triangles use the diagonal from corner 0 to corner 2. A pixel on it that
                // was blended twice or left out would differ from SDL's.
                indices = {0, 1, 2, 0, 2, 3};
            } else {
                for (int i = 0; i < 3; ++i)
                    vertices.push_back({{Uniform(-20, W + 20), Uniform(-20, H + 20)},
                                        uniform ? tint : Color(false),
                                        {Uniform(0, 1), Uniform(0, 1)}});
                indices = {0, 1, 2};
            }
            const int x0 = int(Next() % W), y0 = int(Next() % H);
            // Even rounds clip to a random rectangle that may run past the target: x0 = 90 with a
            // width of 50 ends at 140, beyond the 97 columns, so Draw has to respect the target's
            // bounds as well.
            const SDL_Rect clip =
                round % 2 ? SDL_Rect{0, 0, W, H} : SDL_Rect{x0, y0, int(Next() % W) + 1, int(Next() % H) + 1};

            const std::vector<uint32_t> expected = BySdl(start, clip, [&] {
                SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), indices.data(),
                                   int(indices.size()));
            });
            std::vector<uint32_t> mine = start;
            void* pixels = nullptr;
            int pitch = 0;
            // SDL has drawn by now, as a texture must not be locked while it is rendered from. The
            // source points into the locked pixels, so Draw has to finish before the unlock.
            ASSERT_EQ(SDL_LockTexture(texture, nullptr, &pixels, &pitch), 0);
            // The pitch comes in bytes and Source takes pixels: 92 / 4 = 23 when the rows have no
            // padding.
            const Engine::PixelTriangles::Source source{static_cast<const uint32_t*>(pixels), pitch / 4, TW,
                                                        TH, rgbaBytes};
            const bool drew = Engine::PixelTriangles::Draw(Engine::PixelTarget{mine.data(), W, W, H}, clip,
                                                           source, vertices.data(), int(vertices.size()),
                                                           indices.data(), int(indices.size()));
            SDL_UnlockTexture(texture);
            // False means Draw declined the shape and the caller has to use SDL instead. That only
            // works if the target is untouched, so a refusal is checked against the start pixels
            // and not counted.
            if (!drew) {
                EXPECT_EQ(mine, start) << "a refusal draws nothing";
                continue;
            }
            ++drawn;
            // Compared one by one so that a failure names the place: index 200 is pixel 6,2 in
            // rows of 97.
            for (size_t i = 0; i < mine.size(); ++i)
                ASSERT_EQ(mine[i], expected[i]) << "pixel " << i % W << "," << i / W;
        }
        SDL_DestroyTexture(texture);
    }
    // Two formats of 400 rounds make 800 cases, so at most 99 may be refused. Turned quads account
    // for 640 of them, so loose triangles have to be drawn as well.
    EXPECT_GT(drawn, 700) << "nearly every case is drawn, not left to SDL";
}

// Two triangles SDL takes for an axis-aligned rectangle it copies instead; those are left to it.
TEST_F(PixelTrianglesTest, ARectangleIsLeftToSdl) {
    // White texels under white corners differ from the target's colour, so any drawn pixel shows
    // in the comparisons below.
    std::vector<uint32_t> target(size_t(W) * H, 0xff102030u), texels(size_t(TW) * TH, 0xffffffffu);
    const std::vector<SDL_Vertex> quad = {{{10, 10}, {255, 255, 255, 255}, {0, 0}},
                                          {{40, 10}, {255, 255, 255, 255}, {1, 0}},
                                          {{40, 30}, {255, 255, 255, 255}, {1, 1}},
                                          {{10, 30}, {255, 255, 255, 255}, {0, 1}}};
    // The second call passes a count of 3 and so uses just the first triangle: (10,10), (40,10),
    // (40,30).
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    const Engine::PixelTriangles::Source source{texels.data(), TW, TW, TH, true};
    EXPECT_FALSE(Engine::PixelTriangles::Draw(Engine::PixelTarget{target.data(), W, W, H},
                                              SDL_Rect{0, 0, W, H}, source, quad.data(), 4, indices.data(),
                                              6));
    EXPECT_EQ(target, std::vector<uint32_t>(size_t(W) * H, 0xff102030u));
    // One triangle of it alone is drawn.
    EXPECT_TRUE(Engine::PixelTriangles::Draw(Engine::PixelTarget{target.data(), W, W, H},
                                             SDL_Rect{0, 0, W, H}, source, quad.data(), 4, indices.data(),
                                             3));
    EXPECT_NE(target, std::vector<uint32_t>(size_t(W) * H, 0xff102030u));
}

}  // namespace
}  // namespace EngineTests
