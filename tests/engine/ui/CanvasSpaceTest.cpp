/*
 * Checks the conversions between screen pixels, canvas units and world units, and that the canvas
 * keeps filling the camera's view. Screen y grows upwards while top-left canvas y grows downwards,
 * so the two are flipped against each other. Changes to the camera or the window reach the canvas
 * when a frame runs, which is why the tests call Frame before measuring.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

using Testing::UiScene;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST(CanvasSpaceTest, DefaultScreenMapsCanvasUnitsToPixelsAndTenWorldUnitsHigh) {
    UiScene ui;
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 1);
    ExpectNear(ui.canvas->Size(), {1080, 1920}, 1e-3f, "canvas size");
    // The view is 10 world units high and the canvas 1920 units, so one canvas unit is 10 / 1920 =
    // 1 / 192 of a world unit.
    EXPECT_NEAR(ui.canvasObject->GetTransform()->LocalScale().x, 1.f / 192, 1e-7f);
    EXPECT_NEAR(ui.camera->UnitsPerPixel(), 10.f / 1920, 1e-7f);

    struct Case {
        Vector2 screen;
        Vector2 world;
        Vector2 canvasTopLeft;
    };
    // At 192 pixels per world unit, x = 732 lies 192 pixels right of the centre at 540, which is
    // world x = 1. The left edge is 540 / 192 = 2.8125 units from the centre.
    const Case cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{0, 0}, {-2.8125f, -5}, {0, 1920}},
        {{1080, 1920}, {2.8125f, 5}, {1080, 0}},
        {{732, 960}, {1, 0}, {732, 960}},
    };
    for (const Case& c : cases) {
        ExpectNear(ui.camera->ScreenToWorldPoint(c.screen).XY(), c.world, 1e-4f, "screen to world");
        ExpectNear(ui.camera->WorldToScreenPoint(c.world), c.screen, 1e-2f, "world to screen");
        ExpectNear(ui.canvas->ScreenToCanvasTopLeft(c.screen), c.canvasTopLeft, 1e-2f, "screen to canvas");
        ExpectNear(ui.canvas->CanvasTopLeftToScreen(c.canvasTopLeft), c.screen, 1e-2f, "canvas to screen");
    }
}

TEST(CanvasSpaceTest, CanvasFollowsACameraThatMovedAndZoomed) {
    UiScene ui;
    ui.camera->GetTransform()->SetPosition({3, -2, -10});
    ui.camera->SetOrthographicSize(10);
    ui.Frame();
    Vector3 centre = ui.canvasObject->GetTransform()->Position();
    EXPECT_NEAR(centre.x, 3, 1e-5f);
    EXPECT_NEAR(centre.y, -2, 1e-5f);
    // The canvas takes the camera's x and y but stays on the z = 0 plane, not at the camera's -10.
    EXPECT_EQ(centre.z, 0);
    // The canvas's top-left corner is the screen's, wherever the camera looks.
    auto corners = ui.canvasObject->GetRectTransform()->GetWorldCorners();
    ExpectNear(ui.camera->WorldToScreenPoint(corners[1]), {0, 1920}, 1e-2f, "top left corner");
    ExpectNear(ui.canvas->CanvasTopLeftToScreen({1080, 1920}), {1080, 0}, 1e-2f, "bottom right");
}

TEST(CanvasSpaceTest, WindowResizeAppliesAtTheNextFrame) {
    struct Case {
        int width, height;
        Vector2 canvasSize;
    };
    // For 1080 × 2400 the width ratio is 1 and the height ratio 1.25. Matching halfway gives the
    // geometric mean, √1.25 ≈ 1.118, and the canvas is the window divided by that.
    const Case cases[] = {
        {540, 960, {1080, 1920}},
        // Match 0.5 keeps factor 1 in landscape: the canvas is the window's size in units.
        {1920, 1080, {1920, 1080}},
        {1080, 2400, {1080 / 1.1180340f, 2400 / 1.1180340f}},
    };
    for (const Case& c : cases) {
        UiScene ui;
        // The fixture has already set up its canvas at 1080 × 1920, so this is a resize of a
        // running scene and not a different starting size.
        Screen::SetSize(c.width, c.height);
        ui.Frame();
        ExpectNear(ui.canvas->Size(), c.canvasSize, 0.05f, "canvas size");
        // Spans the view exactly: canvas height × scale = 10 world units.
        EXPECT_NEAR(ui.canvas->Size().y * ui.canvasObject->GetTransform()->LocalScale().y, 10, 1e-4f);
        // An element at the canvas centre sits at the screen centre.
        SceneObject* centre = ui.AddImage("Centre", nullptr, {0, 0}, {10, 10});
        Vector2 screen = ui.camera->WorldToScreenPoint(centre->GetTransform()->Position());
        ExpectNear(screen, {c.width / 2.f, c.height / 2.f}, 1e-2f, "centre element");
        ExpectNear(ui.canvas->CanvasTopLeftToScreen(ui.canvas->Size()), {float(c.width), 0}, 0.05f, "corner");
    }
}

TEST(CanvasSpaceTest, MainCameraIsTheFirstAwakeAndIsClearedOnDestroy) {
    UiScene ui;
    Camera* second = ui.scene.CreateObject("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), ui.camera);
    // Destroy is only a request that the following frame carries out, so Main is read after Frame.
    // The second camera then takes over without being created again.
    ui.scene.Destroy(ui.camera->GetSceneObject());
    ui.Frame();
    EXPECT_EQ(Camera::Main(), second);
    ui.scene.Destroy(second->GetSceneObject());
    ui.Frame();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
