#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/VisualChange.h"

namespace Engine {

/// An orthographic camera looking down the z axis; its view is 2 × OrthographicSize world units high and as
/// wide as the screen's aspect. The first one created is the main camera.
class Camera : public Component {
public:
    ENGINE_COMPONENT_CLONE(Camera)
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { VisualChange::Set(orthographicSize_, s > 0 ? s : 5.0f); }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { VisualChange::Set(background_, c); }

    /// Screen pixels (origin bottom left) to a world point on the z = 0 plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// World units per screen pixel.
    float UnitsPerPixel() const;

    void Awake() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 5;
    Color background_{0.07f, 0.1f, 0.2f, 1};
};

}  // namespace Engine
