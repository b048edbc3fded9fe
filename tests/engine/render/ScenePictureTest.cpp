// A retained picture draws again only where a frame's drawing changed; whatever it keeps must be exactly
// what drawing the whole frame gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/SceneRenderFixture.h"

namespace EngineTests {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Each test runs with the picture in memory of its own (SDL's software renderer, blending some steps itself)
// and in a target texture of the renderer (as other renderers keep it).
class ScenePictureTest : public SceneRenderTest,
                         public ::testing::WithParamInterface<Engine::ScenePicture::Store> {
protected:
    // The renderer under test, which keeps its picture between frames. Its surface is compared
    // with that of the base fixture's `target`, which draws the same scene.
    std::unique_ptr<Engine::OffscreenRenderer> retained;
    // Red rises from 70 at x 3 to 160 at x 12, so a flipped or wrongly stretched middle shows as
    // well.
    Engine::Sprite bevel = MakeSprite(16, 16, [](int x, int y) {
        // Transparent corners, a light rim and a darker middle: blending and slicing both show.
        bool corner = (x == 0 || x == 15) && (y == 0 || y == 15);
        bool rim = x < 3 || y < 3 || x > 12 || y > 12;
        return corner ? Rgba{0, 0, 0, 0}
               : rim  ? Rgba{240, 200, 90, 255}
                      : Rgba{uint8_t(40 + 10 * x), 90, 160, 255};
    });
    // Handles to the parts of the scene that the tests change; SetUp fills them in.
    Image *board = nullptr, *piece = nullptr, *clock = nullptr;
    SceneObject *window = nullptr, *arm = nullptr, *mirrored = nullptr;
    Engine::Text* label = nullptr;
    Engine::CanvasGroup* fade = nullptr;
    Engine::SpriteRenderer* world = nullptr;

    void SetUp() override {
        SceneRenderTest::SetUp();
        retained = std::make_unique<Engine::OffscreenRenderer>(kWidth, kHeight, fonts, true, GetParam());
        // A border of 4 takes in the 3-pixel rim and one pixel of the middle, so the sliced board
        // stretches no rim across its width.
        bevel.borderLeft = bevel.borderRight = bevel.borderTop = bevel.borderBottom = 4;
        bevel.pixelsPerUnit = 50;
        // A little game screen: a sliced panel, a piece on it, a radial clock, a label, a turned arm and a
        // mirrored image, a world sprite, and a faded window over it all.
        ImageAt("back", {0, 0}, {1080, 1920}, {0.1f, 0.15f, 0.3f, 1});
        board = ImageAt("board", {0, 100}, {900, 900}, {1, 1, 1, 1});
        board->SetSprite(&bevel);
        board->SetType(Image::Type::Sliced);
        piece = ImageAt("piece", {-200, 200}, {110, 110}, {1, 1, 1, 1});
        piece->SetSprite(&bevel);
        clock = ImageAt("clock", {350, 750}, {200, 200}, {0.9f, 0.3f, 0.3f, 1});
        clock->SetType(Image::Type::Filled);
        clock->SetFillMethod(Image::FillMethod::Radial360);
        clock->SetFillAmount(0.6f);
        auto* score = Element("score", {-200, 750}, {500, 150});
        label = score->AddComponent<Engine::Text>();
        label->SetText("1250");
        label->SetFontSize(90);
        // The arm itself has no image. Its child sits 200 units to the side, so turning the arm
        // both turns the child and carries it along an arc: the old place and the new one both
        // need drawing.
        arm = Element("arm", {0, -550}, {10, 10});
        arm->GetTransform()->SetLocalEulerAngles({0, 0, 30});
        ImageAt("tip", {200, 0}, {120, 60}, {0.3f, 0.9f, 0.4f, 1}, arm)->SetSprite(&bevel);
        mirrored = Element("mirrored", {-300, -550}, {150, 150});
        // The flip is on the parent, so the child's picture is mirrored through an inherited scale
        // and not one of its own.
        mirrored->GetTransform()->SetLocalScale({-1, 1, 1});
        ImageAt("face", {0, 0}, {150, 150}, {1, 1, 1, 1}, mirrored)->SetSprite(&bevel);
        auto* block = scene.CreateObject("block");
        block->GetTransform()->SetPosition({1.5f, -3.5f, 0});
        world = block->AddComponent<Engine::SpriteRenderer>();
        world->SetSprite(&bevel);
        world->SetSize({1, 1});
        window = Element("window", {0, 0}, {800, 600});
        fade = window->AddComponent<Engine::CanvasGroup>();
        fade->SetAlpha(0.7f);
        ImageAt("panel", {0, 0}, {800, 600}, {0.95f, 0.95f, 1, 0.9f}, window);
        auto* title = Element("title", {0, 200}, {700, 120}, window);
        auto* text = title->AddComponent<Engine::Text>();
        text->SetText("Paused");
        text->SetColor({0.2f, 0.2f, 0.3f, 1});
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the retained renderer goes before what the base
        // class set up.
        retained.reset();
        SceneRenderTest::TearDown();
    }
    /// One frame drawn both ways; false in `changed` when the retained picture was left as it was.
    ::testing::AssertionResult DrawBoth(bool* changed = nullptr) {
        // The scene advances once for the two draws, so both renderers see the same state.
        scene.RunFrame(1.0 / 60);
        target->Draw(scene);
        retained->Draw(scene);
        if (changed) *changed = retained->LastDrawChanged();
        // The pixels are compared even when nothing was redrawn, so a change that was wrongly
        // overlooked fails here.
        return SamePixels(retained->Surface(), target->Surface());
    }
};

// The steps build on each other: each starts from the scene and the kept picture the one before
// left, so their order matters. The added object, for one, must exist before it is reordered and
// destroyed. Shrinking, closing and removing are covered because they uncover pixels that must be
// drawn again from what lies behind; going from "1260" to "7" leaves the place of three digits to
// restore.
TEST_P(ScenePictureTest, KeepsWhatAFullDrawGivesThroughEveryKindOfChange) {
    ASSERT_TRUE(DrawBoth());
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Captured by reference, as it is assigned when the adding step runs, long after the later
    // steps' functions were made.
    SceneObject* extra = nullptr;
    const std::vector<Step> steps = {
        {"a piece moves",
         [&] {
             piece->GetSceneObject()->GetRectTransform()->SetAnchoredPosition({-90, 200});
         }},
        {"a piece grows",
         [&] {
             piece->GetSceneObject()->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
         }},
        {"a colour changes",
         [&] {
             board->SetColor({0.8f, 1, 0.8f, 1});
         }},
        {"a label counts", [&] { label->SetText("1260"); }},
        {"a label shortens", [&] { label->SetText("7"); }},
        {"the clock runs down", [&] { clock->SetFillAmount(0.35f); }},
        {"the arm turns",
         [&] {
             arm->GetTransform()->SetLocalEulerAngles({0, 0, 75});
         }},
        {"the mirrored image moves",
         [&] {
             mirrored->GetRectTransform()->SetAnchoredPosition({-250, -500});
         }},
        {"the world sprite moves",
         [&] {
             world->GetTransform()->SetPosition({1.2f, -3.3f, 0});
         }},
        {"the window fades", [&] { fade->SetAlpha(0.3f); }},
        {"the window closes", [&] { window->SetActive(false); }},
        {"the window opens", [&] { window->SetActive(true); }},
        {"an object is added",
         [&] {
             extra = ImageAt("flash", {0, 100}, {1000, 300}, {1, 1, 1, 0.5f})->GetSceneObject();
         }},
        {"drawing order changes", [&] { extra->SetAsFirstSibling(); }},
        {"an object goes", [&] { scene.Destroy(extra); }},
        {"the piece hides under the window", [&] { piece->GetSceneObject()->SetAsLastSibling(); }},
        {"the background changes",
         [&] {
             Engine::Camera::Main()->SetBackgroundColor({0.3f, 0, 0, 1});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Starts as the value the check below refuses, so a flag left unset would fail.
        bool changed = false;
        EXPECT_TRUE(DrawBoth(&changed));
        EXPECT_TRUE(changed);
        // The frame after: nothing new to draw, and the picture still right.
        EXPECT_TRUE(DrawBoth(&changed));
        EXPECT_FALSE(changed);
    }
}

TEST_P(ScenePictureTest, DrawsNothingForChangesThatDoNotShow) {
    ASSERT_TRUE(DrawBoth());
    // What counts is the drawing that results, not whether a setter was called. In the last entry
    // both texts are set before the frame runs, so the frame sees "1250", as the kept picture
    // does.
    const std::vector<std::pair<const char*, std::function<void()>>> unseen = {
        {"nothing at all", [] {}},
        {"a value set to what it was", [&] { board->SetColor(board->GetColor()), label->SetText("1250"); }},
        {"a hidden object changes",
         [&] {
             // Hiding the window does show, so that frame is drawn here, inside the step. What the
             // caller then measures is the fade and the move of a window already hidden. The
             // window stays hidden for the entry after this one.
             window->SetActive(false);
             DrawBoth();
             fade->SetAlpha(0.1f);
             window->GetRectTransform()->SetAnchoredPosition({30, 30});
             window->SetActive(false);
         }},
        {"a change undone in the same frame", [&] { label->SetText("99"), label->SetText("1250"); }},
    };
    for (const auto& [what, change] : unseen) {
        SCOPED_TRACE(what);
        change();
        // Starts true, the value refused below.
        bool changed = true;
        EXPECT_TRUE(DrawBoth(&changed));
        EXPECT_FALSE(changed);
    }
}

TEST_P(ScenePictureTest, DrawsAgainOnlyAroundWhatChanged) {
    ASSERT_TRUE(DrawBoth());
    const long whole = long(kWidth) * kHeight;
    // With nothing kept yet, the first draw covers every pixel; the smaller counts below are
    // measured against this.
    EXPECT_EQ(retained->Picture()->LastDrawnPixels(), whole);
    piece->SetColor({0.5f, 0.5f, 1, 1});  // 22 × 22 pixels on screen
    ASSERT_TRUE(DrawBoth());
    // The piece covers 22 × 22 = 484 pixels. The bound is 4096, over eight times that, so some
    // drawing around the piece is allowed.
    EXPECT_LE(retained->Picture()->LastDrawnPixels(), 4 * 32 * 32);
    // The label is left of the centre and the clock right of it, so this frame has two separate
    // places to draw.
    label->SetText("1251");
    clock->SetFillAmount(0.2f);
    ASSERT_TRUE(DrawBoth());
    EXPECT_LT(retained->Picture()->LastDrawnPixels(), whole / 4);
}

// From back to front the scene is the game, a dark layer and the window. The two upper ones change
// while the game stands still, which lets the game be drawn once and reused under them.
TEST_P(ScenePictureTest, AWindowFadingOverAStillGameIsDrawnOverTheGameDrawnOnce) {
    ASSERT_TRUE(DrawBoth());
    auto* dim = ImageAt("dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.1f})->GetSceneObject();
    // The dark layer was added after the window, so the window is moved last again to lie over it.
    window->SetAsLastSibling();
    Engine::ScenePicture& picture = *retained->Picture();
    for (int frame = 1; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        // Both alphas take a new value in each frame, the layer up to 0.6 and the window up to
        // 0.9, so there is something to draw over the game every time.
        dim->GetComponent<Image>()->SetColor({0, 0, 0, 0.1f * frame});
        fade->SetAlpha(0.15f * frame);
        EXPECT_TRUE(DrawBoth());
    }
    EXPECT_GT(picture.BaseSteps(), 0u) << "the game under the fading window is kept apart";
    // A change under the window: the kept game is out of date and the picture must still be right.
    board->SetColor({1, 0.7f, 0.7f, 1});
    fade->SetAlpha(1);
    EXPECT_TRUE(DrawBoth());
    // A change in the board, which lies below the layer, drops the kept game: the count is back at
    // 0.
    EXPECT_EQ(picture.BaseSteps(), 0u);
    // One more change above the game checks that the picture recovers after the kept part was
    // dropped.
    dim->GetComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    EXPECT_TRUE(DrawBoth());
}

// The label changes in frames 1 to 3 and then stays at "1253" through frame 8, while the layer and
// the window go on changing. The part kept under them has to grow once the label is still, not
// stay as it was first chosen.
TEST_P(ScenePictureTest, AGameThatStopsChangingUnderAFadingWindowIsKeptWhole) {
    ASSERT_TRUE(DrawBoth());
    auto* dim = ImageAt("dim", {0, 0}, {1080, 1920}, {0, 0, 0, 0.1f})->GetSceneObject();
    window->SetAsLastSibling();
    Engine::ScenePicture& picture = *retained->Picture();
    size_t whileCounting = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        if (frame <= 3) label->SetText(std::to_string(1250 + frame));  // still counting as the window opens
        dim->GetComponent<Image>()->SetColor({0, 0, 0, 0.1f * frame});
        fade->SetAlpha(0.1f * frame);
        EXPECT_TRUE(DrawBoth());
        // Taken at the last frame in which the label changes, as the mark the final count must
        // exceed.
        if (frame == 3) whileCounting = picture.BaseSteps();
    }
    EXPECT_GT(whileCounting, 0u);
    EXPECT_GT(picture.BaseSteps(), whileCounting)
        << "the label, still now, joins what is kept under the window";
}

TEST_P(ScenePictureTest, ShowsEveryChangeMadeSinceItWasLastShown) {
    // A window surface keeps its pixels between presents, so only what changed is copied into it, however
    // many updates came in between.
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // In this test `window` is the local surface, which hides the fixture's scene object of that
    // name.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    ASSERT_TRUE(renderer);
    {
        // The picture uses the renderer, so the inner block ends its life before the renderer is
        // destroyed.
        Engine::ScenePicture picture(renderer, fonts, GetParam());
        // The test rests on this: if the output lost its pixels between shows, copying just the
        // changes could not give a whole picture.
        ASSERT_TRUE(picture.OutputKeepsPixels());
        const SDL_Rect view{0, 0, kWidth, kHeight};
        scene.RunFrame(1.0 / 60);
        ASSERT_TRUE(picture.Update(scene, kWidth, kHeight));
        // The first show passes true, as the surface holds nothing of the picture yet. The later
        // one passes false and builds on these pixels.
        picture.Show(view, true);
        piece->GetSceneObject()->GetRectTransform()->SetAnchoredPosition({-60, 260});
        scene.RunFrame(1.0 / 60);
        // This update is not shown. The piece's old and new places must be remembered until the
        // next show, or the surface would keep the piece where it was.
        ASSERT_TRUE(picture.Update(scene, kWidth, kHeight));
        label->SetText("98");
        clock->SetFillAmount(0.1f);
        scene.RunFrame(1.0 / 60);
        ASSERT_TRUE(picture.Update(scene, kWidth, kHeight));
        // Has to bring over the changes of both updates: the piece from the first, the label and
        // the clock from the second.
        picture.Show(view, false);
        // The surface's pixels are read directly below, so queued drawing must be finished first.
        SDL_RenderFlush(renderer);
        target->Draw(scene);
        EXPECT_TRUE(SamePixels(window, target->Surface()));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
}

INSTANTIATE_TEST_SUITE_P(Stores, ScenePictureTest,
                         ::testing::Values(Engine::ScenePicture::Store::Automatic,
                                           Engine::ScenePicture::Store::RendererTexture),
                         [](const auto& info) {
                             // The returned text becomes part of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return info.param == Engine::ScenePicture::Store::Automatic ? "OwnMemory"
                                                                                         : "RendererTexture";
                         });

}  // namespace
}  // namespace EngineTests
