#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace EngineTests {

struct Rgba {
    uint8_t r, g, b, a;
};

/// A sprite whose pixel (x, y), y counted from the top row, has the colour `paint` gives.
inline Engine::Sprite MakeSprite(int w, int h, const std::function<Rgba(int, int)>& paint) {
    Engine::Sprite s;
    s.name = "test";
    s.width = w, s.height = h;
    s.pixels.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = paint(x, y);
            std::memcpy(&s.pixels[size_t(y) * w + x], &c, 4);
        }
    return s;
}

/// A scene with a camera and a 1080 × 1920 canvas drawn into a small software surface: one screen pixel is
/// `1 / kScale` canvas units. The background is black so that drawn pixels stand out.
class SceneRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 216, kHeight = 384;
    static constexpr float kScale = 0.2f;  // screen pixels per canvas unit

    Engine::Scene scene;
    Engine::FontSet fonts;
    Engine::SceneObject* canvas = nullptr;

    void SetUp() override {
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::Screen::SetSafeArea({0, 0, float(kWidth), float(kHeight)});
        auto* cam = scene.CreateObject("Camera");
        cam->AddComponent<Engine::Camera>()->SetBackgroundColor({0, 0, 0, 1});
        canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        canvas->AddComponent<Engine::Canvas>();
        std::string error;
        ASSERT_TRUE(fonts.Load(&error)) << error;
        target = std::make_unique<Engine::OffscreenRenderer>(kWidth, kHeight, fonts);
        ASSERT_TRUE(target->Ok()) << target->Error();
    }
    void TearDown() override {
        target.reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeArea({});
    }

    /// An element of `size` canvas units centred at `centre` (canvas units from the canvas centre, y up).
    Engine::SceneObject* Element(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                                 Engine::SceneObject* parent = nullptr) {
        auto* o = scene.CreateObject(name, parent ? parent : canvas, true);
        auto* rt = o->GetRectTransform();
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return o;
    }
    Engine::Image* ImageAt(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                           Engine::Color color, Engine::SceneObject* parent = nullptr) {
        auto* image = Element(name, centre, size, parent)->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }

    /// Draws a frame and returns the renderer to read pixels from.
    Engine::OffscreenRenderer& Draw() {
        scene.RunFrame(1.0 / 60);
        target->Draw(scene);
        return *target;
    }
    /// The pixel under a canvas point (canvas units from the canvas centre, y up).
    SDL_Color At(Engine::Vector2 canvasPoint) const {
        int x = int(kWidth / 2 + canvasPoint.x * kScale);
        int y = int(kHeight / 2 - canvasPoint.y * kScale);
        return target->PixelAt(x, y);
    }
    /// Pixels brighter than the background inside / outside a screen rectangle.
    struct LitCount {
        int inside = 0, outside = 0;
    };
    LitCount CountLit(SDL_Rect box, int threshold = 24) const {
        LitCount n;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                SDL_Color c = target->PixelAt(x, y);
                if (c.r + c.g + c.b < threshold) continue;
                bool in = x >= box.x && y >= box.y && x < box.x + box.w && y < box.y + box.h;
                (in ? n.inside : n.outside)++;
            }
        return n;
    }
    /// The screen rectangle of a canvas rectangle given by centre and size.
    static SDL_Rect ScreenBox(Engine::Vector2 centre, Engine::Vector2 size) {
        float x0 = kWidth / 2 + (centre.x - size.x / 2) * kScale;
        float y0 = kHeight / 2 - (centre.y + size.y / 2) * kScale;
        return {int(x0), int(y0), int(size.x * kScale + 0.999f), int(size.y * kScale + 0.999f)};
    }

    std::unique_ptr<Engine::OffscreenRenderer> target;
};

/// Pixels where two surfaces of one size differ, with the first of them for the message.
inline ::testing::AssertionResult SamePixels(SDL_Surface* a, SDL_Surface* b) {
    long differ = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = static_cast<const uint32_t*>(a->pixels) + y * a->pitch / 4;
        auto* rb = static_cast<const uint32_t*>(b->pixels) + y * b->pitch / 4;
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x] && differ++ == 0) fx = x, fy = y;
    }
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " pixels differ, the first at (" << fx << ", " << fy << ")";
}

/// Colour channels within a tolerance, for readable expectations.
inline ::testing::AssertionResult Near(SDL_Color c, int r, int g, int b, int tolerance = 6) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    if (close(c.r, r) && close(c.g, g) && close(c.b, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                                         << "), expected (" << r << ", " << g << ", " << b << ")";
}

}  // namespace EngineTests
