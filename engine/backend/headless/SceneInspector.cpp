/*
 * Answers questions about a scene without changing it. DepthFirst is the shared walk: the name
 * lookups stop it at the first match, while ReachableButtons lets it run through the whole scene.
 * CanvasRect projects an object through the main camera into canvas coordinates, and both the
 * button check and Inspect build on it.
 */
#include "engine/backend/headless/SceneInspector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Visits parents before children and siblings in order, and returns the first object for which
// `accept` is true, or null.
template <class Visit>
SceneObject* DepthFirst(const Scene& scene, Visit&& accept) {
    std::vector<SceneObject*> stack;
    // Pushed last to first, because the stack hands back the latest push first; the same holds for
    // the children below.
    for (size_t i = scene.RootCount(); i-- > 0;) stack.push_back(scene.RootAt(i));
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping here also leaves out everything beneath the object, since its children are
        // never pushed.
        if (o->IsDestroyRequested()) continue;
        if (accept(*o)) return o;
        for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
    }
    return nullptr;
}

}  // namespace

// The number of decimals is held to 0 to 9, and infinities and NaN pass through unchanged.
double SceneInspector::Rounded(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // Dividing by an exact power of ten gives the double nearest the decimal, which prints short.
    double scale = std::pow(10.0, std::clamp(decimals, 0, 9));
    // With 4 decimals, 0.1 + 0.2 scales to about 3000, rounds to 3000 exactly and divides back to
    // 0.3.
    double r = std::round(value * scale) / scale;
    return r == 0 ? 0 : r;  // no "-0"
}

namespace {

// "Window/Child/...": the rest of a path below the first object, depth first.
SceneObject* Descend(SceneObject* from, const std::string& rest, bool activeOnly) {
    size_t start = 0;
    while (from && start < rest.size()) {
        size_t slash = rest.find('/', start);
        // For "A/B" the first pass looks up "A" and moves start to 2; the second finds no slash,
        // takes the rest, "B", and ends the loop. A missing child makes `from` null, which also
        // ends it.
        from = from->FindChild(rest.substr(start, slash - start));
        start = slash == std::string::npos ? rest.size() : slash + 1;
    }
    return from && (!activeOnly || from->ActiveInHierarchy()) ? from : nullptr;
}

}  // namespace

// Only the first active object matching the first part is descended from; if the child is not
// there, other objects of that name are not tried.
SceneObject* SceneInspector::FindActiveByName(const Scene& scene, const std::string& name) {
    const size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    SceneObject* found =
        DepthFirst(scene, [&](SceneObject& o) { return o.Name() == first && o.ActiveInHierarchy(); });
    return slash == std::string::npos ? found : Descend(found, name.substr(slash + 1), true);
}

SceneObject* SceneInspector::FindByName(const Scene& scene, const std::string& name) {
    // Active objects win even when an inactive one of the same name comes earlier in the scene.
    if (SceneObject* active = FindActiveByName(scene, name)) return active;
    const size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    SceneObject* found = DepthFirst(scene, [&](SceneObject& o) { return o.Name() == first; });
    return slash == std::string::npos ? found : Descend(found, name.substr(slash + 1), false);
}

std::optional<Rect> SceneInspector::CanvasRect(const SceneObject& object) {
    RectTransform* rt = object.GetRectTransform();
    Canvas* canvas = Canvas::Main();
    Camera* camera = Camera::Main();
    if (!rt || !canvas || !camera) return std::nullopt;
    // Starting from infinities lets the first corner set all four bounds. Corners spanning x 100
    // to 300 and y 50 to 90 give {100, 50, 200, 40}; a rotated object gets the upright box around
    // it.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector3& corner : rt->GetWorldCorners()) {
        Vector2 p = canvas->ScreenToCanvasTopLeft(camera->WorldToScreenPoint(corner));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

namespace {

// The object whose click handler a press on `element` reaches: the nearest one up from it with an enabled
// click handler on an active object, as the dispatcher resolves it.
const SceneObject* ClickTarget(const SceneObject* element) {
    // The search starts at the element itself and climbs, so a hit on a label inside a button
    // resolves to the button.
    for (const SceneObject* o = element; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            const Component* c = o->ComponentAt(i);
            if (dynamic_cast<const IPointerClickHandler*>(c) && c->IsActiveAndEnabled() &&
                !c->IsDestroyRequested())
                return o;
        }
    return nullptr;
}

}  // namespace

// Without an enabled dispatcher or a main canvas no tap can land, so the list is empty.
std::vector<std::string> SceneInspector::ReachableButtons(const Scene& scene) {
    std::vector<std::string> names;
    PointerDispatcher* dispatcher = PointerDispatcher::Current();
    Canvas* canvas = Canvas::Main();
    if (!dispatcher || !dispatcher->Enabled() || !canvas) return names;
    DepthFirst(scene, [&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return false;
        const Button* button = o.GetComponent<Button>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
        auto rect = CanvasRect(o);
        if (!rect) return false;
        // Only the centre is probed, in screen coordinates as the raycast takes them: a button
        // covered elsewhere still counts, one covered at its centre does not.
        SceneObject* hit = dispatcher->Raycast(canvas->CanvasTopLeftToScreen(rect->Center()));
        if (hit && ClickTarget(hit) == &o) names.push_back(o.Name());
        // Returning false in every case keeps the walk going to the end, so all buttons are
        // collected in hierarchy order.
        return false;
    });
    return names;
}

nlohmann::ordered_json SceneInspector::Inspect(const SceneObject& object) {
    nlohmann::ordered_json out;
    // An ordered_json object keeps insertion order, so the order of these assignments is the order
    // of the keys in the report.
    out["name"] = object.Name();
    out["active"] = object.ActiveSelf();
    out["activeInHierarchy"] = object.ActiveInHierarchy();
    const Text* text = object.GetComponent<Text>();
    if (!text) text = object.GetComponentInChildren<Text>(true);
    // Both branches are wrapped as JSON because a string and a null have no common type for the
    // conditional; an empty label therefore stays distinct from no label.
    out["text"] = text ? nlohmann::ordered_json(text->GetText()) : nlohmann::ordered_json(nullptr);
    const Graphic* graphic = object.GetComponent<Graphic>();
    double alpha = graphic ? graphic->EffectiveAlpha() : CanvasGroup::EffectiveAlpha(&object);
    out["alpha"] = Rounded(alpha, 4);
    const Button* button = object.GetComponent<Button>();
    out["interactable"] = button ? button->IsInteractable() : CanvasGroup::EffectiveInteractable(&object);
    if (auto r = CanvasRect(object)) {
        out["rect"] = {{"x", Rounded(r->x, 2)},
                       {"y", Rounded(r->y, 2)},
                       {"width", Rounded(r->width, 2)},
                       {"height", Rounded(r->height, 2)}};
    } else {
        out["rect"] = nullptr;
    }
    return out;
}

}  // namespace Engine
