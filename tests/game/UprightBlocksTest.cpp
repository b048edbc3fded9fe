#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Camera.h"
#include "src/automation/GameView.h"
#include "src/game/BlockShape.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using UprightBlocksTest = GameSceneFixture;

// A block of a shape the player has turned is drawn exactly as the same block of an upright shape: the shine
// on top and straight edges, not the sprite turned with its shape.
TEST_F(UprightBlocksTest, ATurnedShapesBlockIsDrawnPixelForPixelAsAnUprightOnesBlock) {
    ASSERT_EQ(Launch("Advance"), "");
    for (int slot = 0; slot < 3; ++slot) Put(slot, "Bar2H");
    // Quick taps turn the shapes a quarter turn clockwise each: slot 1 once, slot 2 twice, slot 0 stays.
    const char* turns[] = {"tap 540 1540\nwait 0.6\n", "tap 900 1540\nwait 0.6\ntap 900 1540\nwait 0.6\n"};
    for (const char* turn : turns) Run(turn);
    ASSERT_EQ(error, "");
    ASSERT_NEAR(GameView::HeldShape(1)->GetTransform()->LocalEulerAngles().z, 270, 1e-3);
    ASSERT_NEAR(GameView::HeldShape(2)->GetTransform()->LocalEulerAngles().z, 180, 1e-3);

    // At board size each block lies on whole pixels of a 1080 × 1920 picture, in every orientation.
    for (int slot = 0; slot < 3; ++slot)
        GameView::HeldShape(slot)->GetTransform()->SetLocalScale(Engine::Vector3::One());
    Run("frames 1\n");
    Engine::FontSet fonts;
    std::string why;
    ASSERT_TRUE(fonts.Load(&why)) << why;
    Engine::OffscreenRenderer picture(1080, 1920, fonts);
    ASSERT_TRUE(picture.Ok()) << picture.Error();
    picture.Draw(*scene);

    // The picture's pixel at the middle of a shape's first block.
    auto centreOf = [](int slot) {
        const BlockShape* shape = GameView::HeldShape(slot);
        Engine::Vector2 p = Engine::Camera::Main()->WorldToScreenPoint(shape->activeBlocks[0]->Position());
        return std::pair<int, int>{static_cast<int>(std::lround(p.x)),
                                   1920 - static_cast<int>(std::lround(p.y))};
    };
    const auto [ux, uy] = centreOf(0);
    const int half = 40;  // inside the 88-unit block
    for (int slot : {1, 2}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const auto [tx, ty] = centreOf(slot);
        int differing = 0;
        for (int dy = -half; dy < half; ++dy)
            for (int dx = -half; dx < half; ++dx) {
                SDL_Color a = picture.PixelAt(ux + dx, uy + dy), b = picture.PixelAt(tx + dx, ty + dy);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
            }
        EXPECT_EQ(differing, 0) << "pixels of the turned block that differ from the upright one's";
    }
}

}  // namespace
}  // namespace Tilvane::Testing
