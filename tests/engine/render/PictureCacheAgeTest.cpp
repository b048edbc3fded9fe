// The picture caches free what goes unused: a piece or line drawn in a single frame (a step of an
// animation, a counting score) within a second, one shown frame after frame some seconds after it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/ScaledSpriteCache.h"
#include "engine/render/TextCache.h"
#include "tests/engine/render/SceneRenderFixture.h"

namespace EngineTests {
namespace {

class PictureCacheAgeTest : public ::testing::Test {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

TEST_F(PictureCacheAgeTest, PiecesOfASingleFrameGoSoonAndPiecesInUseStay) {
    Engine::Sprite sprite = MakeSprite(16, 16, [](int x, int y) {
        return Rgba{uint8_t(x * 9), uint8_t(y * 9), 90, 255};
    });
    Engine::ScaledSpriteCache cache(renderer);
    const SDL_Rect whole{0, 0, 16, 16};
    for (int frame = 0; frame < 300; ++frame) {
        if (frame < 5) {  // growing in
            ASSERT_TRUE(cache.Get(sprite, whole, 40 + frame, 40 + frame));
        }
        if (frame < 90) {  // then shown a while
            ASSERT_TRUE(cache.Get(sprite, whole, 45, 45));
        }
        cache.EndFrame();
        if (frame == 80) {
            EXPECT_EQ(cache.Count(), 1u) << "the animation's steps are gone";
        }
    }
    EXPECT_EQ(cache.Count(), 1u) << "the piece shown until frame 90 is kept for some seconds";
    for (int frame = 300; frame < 400; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(PictureCacheAgeTest, LinesOfACountingScoreGoSoonAndTheFinalScoreStays) {
    Engine::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
    Engine::TextCache cache(renderer, fonts);
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_TRUE(cache.Line(std::to_string(1200 + std::min(frame, 50)), 30, true));
        cache.EndFrame();
    }
    EXPECT_LE(cache.TextureCount(), 3u) << "the counted steps are gone, the score shown since frame 50 stays";
    EXPECT_GE(cache.TextureCount(), 1u);
}

}  // namespace
}  // namespace EngineTests
