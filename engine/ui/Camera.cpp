/*
 * Converts between screen pixels and world points for an orthographic view, and keeps the list of
 * awake cameras that Main searches. Both conversions measure from the screen's middle, which maps
 * to the camera's position, or to the world origin without a transform.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

// Awake cameras in the order they woke. Never freed, so components torn down during static destruction still
// find it.
std::vector<Camera*>& AwakeCameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

}  // namespace

// Takes the earliest awake camera of the active scene; with no active scene, the earliest of all.
// Disabled cameras count too.
Camera* Camera::Main() {
    Scene* active = Scene::Active();
    for (Camera* c : AwakeCameras())
        if (!active || (c->GetSceneObject() && c->GetSceneObject()->GetScene() == active)) return c;
    return nullptr;
}

void Camera::Awake() { AwakeCameras().push_back(this); }

void Camera::OnDestroy() {
    auto& v = AwakeCameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// An orthographic size of 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per pixel.
float Camera::UnitsPerPixel() const { return 2 * orthographicSize_ / static_cast<float>(Screen::Height()); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector3 centre = GetTransform() ? GetTransform()->Position() : Vector3{};
    float upp = UnitsPerPixel();
    return {centre.x + (screen.x - Screen::Width() * 0.5f) * upp, centre.y + (screen.y - Screen::Height() * 0.5f) * upp,
            0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 centre = GetTransform() ? GetTransform()->Position() : Vector3{};
    float upp = UnitsPerPixel();
    return {(world.x - centre.x) / upp + Screen::Width() * 0.5f, (world.y - centre.y) / upp + Screen::Height() * 0.5f};
}

}  // namespace Engine
