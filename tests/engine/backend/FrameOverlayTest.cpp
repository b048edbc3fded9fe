/*
 * Draws the frame overlay into memory surfaces of four sizes through SDL's software renderer, so
 * no window is needed, and checks the box and text sizes that the overlay reports after Draw. The
 * long renderer name and the recorded frames give it wide text to fit.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/FrameOverlay.h"
#include "engine/render/FontSet.h"

namespace EngineTests {
namespace {

// The F3 figures stay whole inside the window, from the phone's full width down to a narrow one.
TEST(FrameOverlayTest, TheFiguresFitInsideWindowsOfEveryWidth) {
    // SDL_ttf may already have been started by another test in the same process, and TTF_Init
    // returns 0 on success.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    Engine::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
    for (SDL_Point size :
         {SDL_Point{1080, 1920}, SDL_Point{540, 960}, SDL_Point{360, 640}, SDL_Point{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_TRUE(surface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        {
            // The inner block ends the overlay's life before the renderer it was built on is
            // destroyed; the renderer in turn goes before its surface.
            Engine::FrameOverlay overlay(renderer, fonts, "software renderer with a long name");
            overlay.Toggle();
            for (int i = 0; i < 40; ++i) overlay.AddFrame(1.0 / 60, 0.004, 123);
            overlay.Draw(size);
            const SDL_Rect box = overlay.LastBox();
            const SDL_Point text = overlay.TextSize();
            EXPECT_GT(text.x, 0);
            EXPECT_LE(box.w, size.x);
            EXPECT_LT(text.x, box.w) << "the text inside its box, with padding";
            EXPECT_GT(text.y, 0);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace EngineTests
