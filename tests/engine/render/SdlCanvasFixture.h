#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace EngineTests {

/// A W × H ARGB8888 surface with SDL's software renderer over it, for tests that compare our pixel code
/// with SDL's own drawing of the same thing.
template <int W, int H>
class SdlCanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // SDL draws over `start`, clipped to `clip`; the surface's pixels come back.
    template <typename Draw>
    std::vector<uint32_t> BySdl(const std::vector<uint32_t>& start, SDL_Rect clip, Draw draw) {
        for (int y = 0; y < H; ++y)
            std::memcpy(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch, start.data() + y * W,
                        W * 4);
        SDL_RenderSetClipRect(renderer_, &clip);
        draw();
        SDL_RenderFlush(renderer_);
        std::vector<uint32_t> out(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            std::memcpy(out.data() + y * W, static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        W * 4);
        return out;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace EngineTests
