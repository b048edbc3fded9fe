/*
 * Chooses the aspect a picture should have and centres the largest rectangle of that aspect in the
 * output. CanvasAspect's 0 tells Fit to use the whole area.
 */
#include "engine/render/ViewportFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float ViewportFit::CanvasAspect(int outputWidth, int outputHeight) {
    constexpr float kPortrait = 1080.0f / 1920.0f;
    const Canvas* canvas = Canvas::Main();
    const CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    if (!scaler) return kPortrait;
    if (scaler->Enabled() && scaler->LandscapeFor(float(outputWidth), float(outputHeight))) return 0;
    Vector2 ref = scaler->ReferenceResolution();
    return ref.x > 0 && ref.y > 0 ? ref.x / ref.y : kPortrait;
}

SDL_Rect ViewportFit::Fit(int width, int height, float aspect) {
    width = std::max(1, width), height = std::max(1, height);
    // Written as a negation so that NaN fills the area too.
    if (!(aspect > 0)) return {0, 0, width, height};
    int w = width, h = height;
    // An output wider than the aspect gets side bars: 1920 × 1080 at 0.5625 gives width 608 at x
    // 656.
    if (float(width) / float(height) > aspect)
        w = std::clamp(int(std::lround(height * aspect)), 1, width);
    else
        h = std::clamp(int(std::lround(width / aspect)), 1, height);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace Engine
