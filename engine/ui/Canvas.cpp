/*
 * Fits the root UI rectangle to the camera's view and converts between canvas and screen
 * coordinates. The scaler turns the screen size into a scale factor; Refresh divides the screen by
 * it to size the rectangle, then scales and moves that rectangle onto the view. Awake registers a
 * hook that repeats this in the input phase while the canvas is active, and OnDestroy removes it.
 * The conversions go through the rectangle and the main camera, or fall back on the scale factor
 * alone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

// Height of the view when the scene has no camera, so that the canvas still has a sensible world size.
constexpr float kDefaultViewHeight = 10;

// The list is never freed, so a canvas destroyed during static destruction can still take itself
// out.
std::vector<Canvas*>& AwakeCanvases() {
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

}  // namespace

// A square screen is not landscape, and a reference with a zero side turns the landscape layout
// off.
bool CanvasScaler::LandscapeFor(float screenWidth, float screenHeight) const {
    return screenWidth > screenHeight && landscape_.x > 0 && landscape_.y > 0;
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) return 1;
    // The smaller ratio keeps the whole reference visible: 1920 × 1080 on a 2400 × 1080 screen
    // gives min(1.25, 1) = 1, and the canvas grows to 2400 × 1080.
    if (LandscapeFor(screenWidth, screenHeight))
        return std::min(screenWidth / landscape_.x, screenHeight / landscape_.y);
    if (reference_.x <= 0 || reference_.y <= 0) return 1;
    // Blending the logarithms keeps a 2× wider and 2× shorter screen at factor 1 when half matched.
    float logWidth = std::log2(screenWidth / reference_.x);
    float logHeight = std::log2(screenHeight / reference_.y);
    // With reference 1080 × 1920, a 1080 × 3840 screen has logarithms 0 and 1; half matched, the
    // factor is 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Canvas* Canvas::Main() {
    Scene* active = Scene::Active();
    for (Canvas* c : AwakeCanvases())
        if (!active || (c->GetSceneObject() && c->GetSceneObject()->GetScene() == active)) return c;
    return nullptr;
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    return scaler->ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

// Reads the rectangle as last laid out, so after a screen change it keeps the old size until the
// next Refresh.
Vector2 Canvas::Size() const {
    if (RectTransform* rt = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr) {
        Rect r = rt->GetRect();
        return {r.width, r.height};
    }
    float sf = ScaleFactor();
    return {Screen::Width() / sf, Screen::Height() / sf};
}

bool Canvas::Landscape() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() &&
           scaler->LandscapeFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

// The new orientation is stored before the event is raised, so a handler that calls Refresh does
// not raise it again for the same turn.
void Canvas::Refresh() {
    RectTransform* rt = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr;
    if (!rt) return;
    float sf = ScaleFactor();
    Vector2 size{Screen::Width() / sf, Screen::Height() / sf};
    // With the pivot in the middle, setting the position below centres the canvas on the camera.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSize(size);
    Camera* camera = Camera::Main();
    float viewHeight = camera ? 2 * camera->OrthographicSize() : kDefaultViewHeight;
    Vector3 centre = camera && camera->GetTransform() ? camera->GetTransform()->Position() : Vector3{};
    // A canvas 1920 units high in a view of 10 gets 10 / 1920, about 0.0052. The width fits as
    // well, because the canvas has the screen's aspect.
    float scale = viewHeight / size.y;
    rt->SetLocalScale({scale, scale, 1});
    rt->SetPosition({centre.x, centre.y, 0});
    // Last, so that the handlers find the canvas at its new size.
    if (bool now = Landscape(); now != landscape_) OrientationChanged.Raise(landscape_ = now);
}

Vector2 Canvas::CanvasTopLeftToScreen(Vector2 canvasPoint) const {
    RectTransform* rt = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr;
    Camera* camera = Camera::Main();
    if (!rt || !camera) {
        float sf = ScaleFactor();
        return {canvasPoint.x * sf, Screen::Height() - canvasPoint.y * sf};
    }
    // Through the world, so the answer is where that canvas point is drawn even if the canvas was moved.
    Rect r = rt->GetRect();
    // Canvas y runs down from the top while local y runs up: in a rectangle with y -960 and height
    // 1920, canvas y 100 becomes local y 860.
    Vector3 local{r.x + canvasPoint.x, r.y + r.height - canvasPoint.y, 0};
    return camera->WorldToScreenPoint(rt->TransformPoint(local));
}

Vector2 Canvas::ScreenToCanvasTopLeft(Vector2 screen) const {
    RectTransform* rt = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr;
    Camera* camera = Camera::Main();
    if (!rt || !camera) {
        float sf = ScaleFactor();
        return {screen.x / sf, (Screen::Height() - screen.y) / sf};
    }
    // Reverses the steps of CanvasTopLeftToScreen, including the flip of y.
    Rect r = rt->GetRect();
    Vector3 local = rt->InverseTransformPoint(camera->ScreenToWorldPoint(screen));
    return {local.x - r.x, r.y + r.height - local.y};
}

void Canvas::Awake() {
    AwakeCanvases().push_back(this);
    if (Scene* scene = GetSceneObject()->GetScene())
        hook_ = scene->AddFrameHook(FramePhase::Input, [this] {
            if (IsActiveAndEnabled()) Refresh();
        });
}

// Lays the canvas out at once, without waiting for the next input phase.
void Canvas::OnEnable() { Refresh(); }

void Canvas::OnDestroy() {
    auto& v = AwakeCanvases();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // The hook captures `this`, so it must not outlive the canvas.
    if (hook_ && GetSceneObject() && GetSceneObject()->GetScene()) GetSceneObject()->GetScene()->RemoveFrameHook(hook_);
    hook_ = 0;
}

}  // namespace Engine
