#include "engine/ui/LandscapeRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void LandscapeRect::Follow(bool landscapeNow) {
    RectTransform* rect = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr;
    if (!rect || landscapeNow == applied_) return;
    if (landscapeNow) {
        portrait_ = landscape.Capture(*rect);
        landscape.ApplyTo(*rect);
    } else {
        portrait_.ApplyTo(*rect);
    }
    applied_ = landscapeNow;
}

void LandscapeRect::OnEnable() {
    // A window shown after a turn catches up here; while enabled it follows each turn as it happens.
    turned_ = Canvas::OrientationChanged.Subscribe([this](bool) {
        const Canvas* canvas = Canvas::Main();
        Follow(canvas && canvas->Landscape());
    });
    const Canvas* canvas = Canvas::Main();
    Follow(canvas && canvas->Landscape());
}

void LandscapeRect::OnDisable() { turned_.Reset(); }

}  // namespace Engine
