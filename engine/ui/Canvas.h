#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;

/// The root of the UI. Its layout rectangle fills the camera's view: the rectangle measures the screen divided
/// by the scale factor of the canvas scaler on the same object (or 1 without one), and is scaled so that it
/// spans the view of the main camera exactly. Refreshed at the input step of every frame and on Refresh().
class Canvas : public Component {
public:
    ENGINE_COMPONENT_CLONE(Canvas)
    static Canvas* Main();
    /// Raised by a refresh that finds the canvas turned between portrait and landscape (true: landscape).
    static inline Event<bool> OrientationChanged;

    void Refresh();
    /// Whether the canvas is laid out on its scaler's landscape reference now (see CanvasScaler).
    bool Landscape() const;
    /// Canvas units per screen pixel is 1 / ScaleFactor().
    float ScaleFactor() const;
    /// Size of the canvas in canvas units.
    Vector2 Size() const;

    /// Canvas coordinates with the origin top left (the automation convention) to screen pixels.
    Vector2 CanvasTopLeftToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvasTopLeft(Vector2 screen) const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int hook_ = 0;
    bool landscape_ = false;
};

/// Scales the canvas to the screen from a reference resolution, blending between matching the width (0) and
/// the height (1) logarithmically, as UI scalers usually do. With a landscape reference as well, a screen
/// wider than tall is laid out on that one instead, expanded: the canvas is the reference grown along one
/// side to the screen's shape, so a layout made for the reference always fits.
class CanvasScaler : public Component {
public:
    ENGINE_COMPONENT_CLONE(CanvasScaler)
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    Vector2 LandscapeReferenceResolution() const { return landscape_; }
    /// {0, 0} (the default): none, every screen is laid out on the reference resolution.
    void SetLandscapeReferenceResolution(Vector2 r) { landscape_ = r; }
    /// Whether a screen of that size is laid out on the landscape reference.
    bool LandscapeFor(float screenWidth, float screenHeight) const;
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    Vector2 reference_{1080, 1920};
    Vector2 landscape_{0, 0};
    float match_ = 0.5f;
};

}  // namespace Engine
