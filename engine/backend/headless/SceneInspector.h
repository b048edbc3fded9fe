#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Scene;
class SceneObject;

/// Reads the scene the way the automation commands report it: objects by name, rectangles in canvas
/// coordinates (1080 × 1920 at the reference resolution, origin top left) and the `inspect` answer.
class SceneInspector {
public:
    /// The first object of this name that is active in the hierarchy, else the first of that name at all
    /// (depth first, in sibling order); null when there is none. Objects waiting for destruction are skipped.
    /// A path "Window/Child" names a descendant of the first part, for names that repeat across windows.
    static SceneObject* FindByName(const Scene& scene, const std::string& name);
    /// The first object of this name that is active in the hierarchy, or null.
    static SceneObject* FindActiveByName(const Scene& scene, const std::string& name);

    /// The object's layout rectangle in canvas coordinates with the origin top left (x, y of the top-left
    /// corner); nullopt without a layout rectangle or a canvas.
    static std::optional<Rect> CanvasRect(const SceneObject& object);

    /// {name, active, activeInHierarchy, text, alpha, interactable, rect}: `text` is the first text label on
    /// the object or below it (null without one), `alpha` the effective opacity (its graphic's, else that of
    /// the UI groups above), `interactable` its button's (else the UI groups'), `rect` {x, y, width, height}
    /// or null.
    static nlohmann::ordered_json Inspect(const SceneObject& object);

    /// The names of the buttons a tap could reach now, in hierarchy order: enabled and interactable on an
    /// active object, with the dispatcher enabled, and the topmost touch-receiving element at the button's
    /// centre leading to it as its click handler (nothing covers it).
    static std::vector<std::string> ReachableButtons(const Scene& scene);

    /// Rounds to `decimals` places for reports, so that float noise does not show (0.1 + 0.2 reads 0.3).
    static double Rounded(double value, int decimals);
};

}  // namespace Engine
