// The window keeps its picture between frames and draws again only what changed. On the game's own scenes —
// home, a drag under way, a line clearing, a window opening over a game — the kept picture must be, pixel
// for pixel, what drawing the whole frame gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/engine/render/SceneRenderFixture.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

using EngineTests::SamePixels;

constexpr int kWidth = 540, kHeight = 960;

class GamePictureTest : public GameSceneFixture {
protected:
    Engine::FontSet fonts;
    std::unique_ptr<Engine::OffscreenRenderer> whole, kept;
    int hook = 0;
    int framesKept = 0;

    /// Launches as GameSceneFixture does, on a window-sized screen whose kept picture is drawn every frame.
    void Start(bool home) {
        ASSERT_EQ(home ? LaunchHome() : Launch("Classic"), "");
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Screen::SetSafeArea({0, 0, float(kWidth), float(kHeight)});
        std::string fontError;
        ASSERT_TRUE(fonts.Load(&fontError)) << fontError;
        whole = std::make_unique<Engine::OffscreenRenderer>(kWidth, kHeight, fonts);
        kept = std::make_unique<Engine::OffscreenRenderer>(kWidth, kHeight, fonts, true);
        hook = scene->AddFrameHook(Engine::FramePhase::Render, [this] {
            kept->Draw(*scene);
            ++framesKept;
        });
    }
    void TearDown() override {
        if (scene && hook) scene->RemoveFrameHook(hook);
        whole.reset();
        kept.reset();
        GameSceneFixture::TearDown();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeArea({});
    }
    /// Runs `script`, then compares the kept picture with a whole drawing of the same moment.
    ::testing::AssertionResult After(const std::string& script) {
        Run(script);
        if (!error.empty()) return ::testing::AssertionFailure() << "script: " << error;
        kept->Draw(*scene);  // what end-of-frame work changed since the frame's drawing
        whole->Draw(*scene);
        return SamePixels(kept->Surface(), whole->Surface()) << " after '" << script << "'";
    }
};

TEST_F(GamePictureTest, HomeScreenStaysTheSameAsAWholeDrawing) {
    Start(true);
    EXPECT_TRUE(After("frames 2\n"));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(After("frames 7\n"));
    EXPECT_GT(framesKept, 40);
}

TEST_F(GamePictureTest, DragClearAndPauseWindowStayTheSameAsAWholeDrawing) {
    Start(false);
    for (int c = 0; c < 6; ++c) Fill(7, c);
    Put(0, "Bar2H");
    EXPECT_TRUE(After("wait 0.5\n"));
    // A drag under way: the shape follows the pointer and the row it would fill lights up.
    std::vector<Json> held = Run("drag 0 7 6 hold\n");
    ASSERT_EQ(held.size(), 1u);
    Json pointer = held[0]["pointer"];
    EXPECT_TRUE(After("move 500 1200\n"));
    EXPECT_TRUE(After("move " + pointer[0].dump() + " " + pointer[1].dump() + "\nframes 2\n"));
    // The drop completes the row: compare through the whole clearing animation.
    EXPECT_TRUE(After("up " + pointer[0].dump() + " " + pointer[1].dump() + "\n"));
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(After("frames 4\n"));
    // The pause window opens over the game, and closes again.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(After(i == 0 ? "press PauseButton\n" : "frames 4\n"));
    EXPECT_TRUE(After("wait 1\n"));
    EXPECT_TRUE(After("back\nframes 3\n"));
    EXPECT_TRUE(After("wait 1\n"));
}

}  // namespace
}  // namespace Tilvane::Testing
