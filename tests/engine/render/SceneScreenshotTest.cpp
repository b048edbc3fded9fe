/*
 * Checks that Engine::Screenshot renders a scene to a PNG of the requested size and leaves the
 * screen as it was. The tests write into a temporary folder, read the file back with ReadPng and
 * compare pixels, so the fixture's own surface is not what they sample. Screen size and layout are
 * checked after the call, because the picture is laid out for a size other than the fixture's.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Screenshot.h"
#include "engine/ui/LandscapeRect.h"
#include "tests/engine/render/SceneRenderFixture.h"
#include "tests/engine/render/art/SpritePixels.h"

namespace EngineTests {
namespace {

class SceneScreenshotTest : public SceneRenderTest {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tilvane-shot-" + std::to_string(::getpid()));
    void SetUp() override {
        SceneRenderTest::SetUp();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // With an error code remove_all reports failure instead of throwing, so the base teardown
        // still runs and resets the screen.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        SceneRenderTest::TearDown();
    }
};

TEST_F(SceneScreenshotTest, WritesTheLetterboxedPictureAtTheAskedSizeAndPutsTheScreenBack) {
    ImageAt("red", {0, 0}, {1080, 1920}, {1, 0, 0, 1});  // fills the whole canvas
    scene.RunFrame(1.0 / 60);
    std::string file = (folder / "wide.png").string(), error;
    ASSERT_TRUE(Engine::Screenshot(scene, 400, 200, file, &error)) << error;

    const Engine::Sprite png = ReadPng(file);
    EXPECT_EQ(png.width, 400);
    ASSERT_EQ(png.height, 200);
    // Turns the 0 to 1 channels back into bytes for Near(). Adding 0.5 rounds to nearest, as the
    // cast alone would truncate.
    auto at = [&](int x, int y) {
        const Engine::Color c = PixelAt(png, x, y);
        return SDL_Color{Uint8(c.r * 255 + 0.5f), Uint8(c.g * 255 + 0.5f), Uint8(c.b * 255 + 0.5f),
                         Uint8(c.a * 255 + 0.5f)};
    };
    EXPECT_TRUE(Near(at(200, 100), 255, 0, 0));  // the 113 × 200 picture in the middle
    EXPECT_TRUE(Near(at(10, 100), 0, 0, 0));     // a bar
    EXPECT_TRUE(Near(at(390, 100), 0, 0, 0));

    // The picture was 400 × 200, so finding the fixture's size here shows that it was put back.
    EXPECT_EQ(Engine::Screen::Width(), kWidth);
    EXPECT_EQ(Engine::Screen::Height(), kHeight);
}

TEST_F(SceneScreenshotTest, ALandscapeSizeIsDrawnWithoutBarsInTheLandscapeLayoutAndTheScreenTurnsBack) {
    canvas->GetComponent<Engine::CanvasScaler>()->SetLandscapeReferenceResolution({2880, 1920});
    // With the anchors at opposite corners the size is added to the canvas size, so zero means an
    // exact fit.
    auto* fill = ImageAt("red", {0, 0}, {0, 0}, {1, 0, 0, 1})->GetSceneObject()->GetRectTransform();
    fill->SetAnchors({0, 0}, {1, 1});  // the whole canvas, whatever its shape
    Engine::Image* square = ImageAt("blue", {0, 0}, {400, 400}, {0, 0, 1, 1});
    auto* follower = square->GetSceneObject()->AddComponent<Engine::LandscapeRect>();
    follower->landscape.position = Engine::Vector3{-1000, 0, 0};
    scene.RunFrame(1.0 / 60);
    std::string file = (folder / "landscape.png").string(), error;
    ASSERT_TRUE(Engine::Screenshot(scene, 384, 216, file, &error)) << error;

    const Engine::Sprite png = ReadPng(file);
    ASSERT_EQ(png.width, 384);
    auto at = [&](int x, int y) {
        const Engine::Color c = PixelAt(png, x, y);
        return SDL_Color{Uint8(c.r * 255 + 0.5f), Uint8(c.g * 255 + 0.5f), Uint8(c.b * 255 + 0.5f), 255};
    };
    // The canvas is 3413 × 1920 units, 0.1125 pixels each: the square sits 112 px left of the middle.
    EXPECT_TRUE(Near(at(2, 108), 255, 0, 0)) << "no bars at the sides";
    EXPECT_TRUE(Near(at(381, 108), 255, 0, 0));
    EXPECT_TRUE(Near(at(80, 108), 0, 0, 255)) << "the square in its landscape place";
    // The square would cover this middle pixel if it had kept its portrait place.
    EXPECT_TRUE(Near(at(192, 108), 255, 0, 0));

    EXPECT_EQ(Engine::Screen::Width(), kWidth);
    // The landscape placement must be undone too, with the square back at its portrait position.
    EXPECT_FALSE(follower->Applied());
    EXPECT_EQ(square->GetSceneObject()->GetRectTransform()->AnchoredPosition(), (Engine::Vector2{0, 0}));
}

TEST_F(SceneScreenshotTest, RefusesBadSizesAndUnwritableFiles) {
    std::string error;
    EXPECT_FALSE(Engine::Screenshot(scene, 0, 100, (folder / "a.png").string(), &error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the message checked below can only come from the second call.
    error.clear();
    EXPECT_FALSE(Engine::Screenshot(scene, 100, 100, (folder / "no" / "such" / "a.png").string(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A missing folder makes the call fail; it must not be created on the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

}  // namespace
}  // namespace EngineTests
