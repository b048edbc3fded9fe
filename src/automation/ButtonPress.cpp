/*
 * Taps a named scene object by queuing pointer events at its centre. CanPress and Press share one
 * lookup, so they agree on what can be tapped as long as the scene has not changed between them.
 */
#include "src/automation/ButtonPress.h"

#include <optional>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Tilvane {

namespace {

// Empty when there is no active scene, no main canvas, no active object of that name, or no canvas
// rectangle for it.
std::optional<Engine::Vector2> ScreenCentre(const std::string& name) {
    Engine::Scene* scene = Engine::Scene::Active();
    Engine::Canvas* canvas = Engine::Canvas::Main();
    Engine::SceneObject* target = scene ? Engine::SceneInspector::FindActiveByName(*scene, name) : nullptr;
    if (!target || !canvas) return std::nullopt;
    std::optional<Engine::Rect> rect = Engine::SceneInspector::CanvasRect(*target);
    if (!rect) return std::nullopt;
    // The rectangle is in canvas coordinates, while the pointer queue is given screen ones.
    return canvas->CanvasTopLeftToScreen(rect->Center());
}

}  // namespace

// Tells only that a point to tap exists, not that the button would react to it.
bool ButtonPress::CanPress(const std::string& name) { return ScreenCentre(name).has_value(); }

Engine::CommandResult ButtonPress::Press(const std::string& name) {
    std::optional<Engine::Vector2> point = ScreenCentre(name);
    if (!point) return Engine::CommandResult::Failure("autoplay: there is no \"" + name + "\" to press");
    Engine::Input::QueuePointer(Engine::PointerAction::Down, *point);
    // The point is copied because the release runs a frame later, when the local is gone; it lands
    // on the same spot even if the button has moved.
    return Engine::CommandResult().ThenFrames(1).Then([at = *point] {
        Engine::Input::QueuePointer(Engine::PointerAction::Up, at);
        return Engine::CommandResult().ThenFrames(1);
    });
}

}  // namespace Tilvane
