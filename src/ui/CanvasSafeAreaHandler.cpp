/*
 * Compares the screen height with the safe area once, in Awake, and moves the layout rectangle
 * only for a positive gap.
 */
#include "src/ui/CanvasSafeAreaHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace Tilvane {

// On a screen 2400 high, a safe area with y = 100 and height 2200 leaves 100.
float CanvasSafeAreaHandler::TopInset(float screenHeight, Engine::Rect safeArea) {
    return screenHeight - (safeArea.y + safeArea.height);
}

void CanvasSafeAreaHandler::Awake() {
    Engine::RectTransform* rect = GetSceneObject() ? GetSceneObject()->GetRectTransform() : nullptr;
    if (!rect) return;
    if (TopInset(float(Engine::Screen::Height()), Engine::Screen::SafeArea()) <= 0) return;
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

}  // namespace Tilvane
