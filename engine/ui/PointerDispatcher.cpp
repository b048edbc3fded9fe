/*
 * Turns queued pointer input into handler calls for one press at a time. The input hook drains the
 * queue and passes each event to Dispatch, which starts, moves or ends the press; a raycast over a
 * cached list of graphics finds the element under the pointer. Press fixes the target for each
 * kind of event, and the later steps send to those stored references. Handlers can end the press
 * from inside a call, so sending steps remember the press serial and stop once it no longer
 * matches.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

// The list is allocated once and never deleted, so a dispatcher destroyed during program exit can
// still take itself out of it.
std::vector<PointerDispatcher*>& Dispatchers() {
    static auto* dispatchers = new std::vector<PointerDispatcher*>();
    return *dispatchers;
}

bool InDestroyedSubtree(const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o->IsDestroyRequested()) return true;
    return false;
}

// A destroy request on an ancestor counts too, which is why the parents are walked: an object
// about to go with its parent must get no more events.
bool Receives(const Component* c) { return c->IsActiveAndEnabled() && !InDestroyedSubtree(c->GetSceneObject()); }

template <class Handler>
bool HasHandler(const SceneObject* o) {
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        Component* c = o->ComponentAt(i);
        if (ComponentCast<Handler>(c) && Receives(c)) return true;
    }
    return false;
}

template <class Handler>
SceneObject* NearestHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<Handler>(o)) return o;
    return nullptr;
}

// Calls every receiving handler of that kind on the target. Handlers may add components (indices stay valid;
// removal is deferred to the end of the frame) or end the press, which `keepGoing` reports.
template <class Handler, class Call, class KeepGoing>
void Send(const Ref<SceneObject>& target, Call call, KeepGoing keepGoing) {
    for (size_t i = 0; SceneObject* o = target.Get(); ++i) {
        if (i >= o->ComponentCount() || !keepGoing()) return;
        Component* c = o->ComponentAt(i);
        if (auto* h = ComponentCast<Handler>(c); h && Receives(c)) call(*h);
    }
}

bool HasRaycastGraphic(const SceneObject* o) {
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        auto* g = ComponentCast<Graphic>(o->ComponentAt(i));
        if (g && g->Enabled() && !g->IsDestroyRequested() && g->RaycastTarget()) return true;
    }
    return false;
}

// Point in the parallelogram that `world` makes of the rectangle, edges included. A rectangle squashed to no
// area (a scale of zero while a window opens) contains nothing.
bool RectContains(const Affine2D& world, const Rect& r, Vector2 p) {
    Vector3 origin = world.Apply({r.x, r.y, 0});
    Vector2 u = world.ApplyVector({r.width, 0});
    Vector2 v = world.ApplyVector({0, r.height});
    // Solves d = s*u + t*v by cross products, which also works for rotated and skewed rectangles.
    // With u = (100, 0), v = (0, 50) and d = (25, 10), cross is 5000, s is 0.25 and t is 0.2, so
    // the point is inside. Either sign of cross works, so mirrored rectangles are hit as well.
    float cross = u.x * v.y - u.y * v.x;
    if (std::fabs(cross) < 1e-12f) return false;
    Vector2 d{p.x - origin.x, p.y - origin.y};
    float s = (d.x * v.y - d.y * v.x) / cross;
    float t = (u.x * d.y - u.y * d.x) / cross;
    // The tolerance is a fraction of each side, not a distance, and keeps points on the edge
    // inside despite rounding.
    constexpr float kEdge = 1e-5f;
    return s >= -kEdge && s <= 1 + kEdge && t >= -kEdge && t <= 1 + kEdge;
}

// Depth-first pre-order is draw order; the world matrices are carried down instead of recomputed per element.
void CollectHits(SceneObject* o, const Affine2D& parentWorld, Vector2 point, std::vector<SceneObject*>& hits) {
    if (!o->ActiveSelf() || o->IsDestroyRequested()) return;
    Transform* t = o->GetTransform();
    Affine2D world = t ? parentWorld * t->LocalMatrix() : parentWorld;
    if (RectTransform* rt = o->GetRectTransform())
        if (HasRaycastGraphic(o) && RectContains(world, rt->GetRect(), point) && CanvasGroup::EffectiveBlocksRaycasts(o))
            hits.push_back(o);
    // Children are visited even when the parent was missed, because they may stick out of its
    // rectangle.
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectHits(o->Child(i), world, point, hits);
}

// The same walk, keeping every graphic of an element that could be hit somewhere, whatever the point and
// whatever the graphic's own flags.
void CollectReceivers(SceneObject* o, std::vector<PointerDispatcher::Receiver>& receivers) {
    // Stopping here leaves out the whole subtree, so an active child of an inactive parent is
    // never listed.
    if (!o->ActiveSelf() || o->IsDestroyRequested()) return;
    if (RectTransform* rt = o->GetTransform() ? o->GetTransform()->AsRect() : nullptr)
        for (size_t i = 0; i < o->ComponentCount(); ++i)
            if (Component* c = o->ComponentAt(i); c->AffectsHitTests())
                if (auto* g = ComponentCast<Graphic>(c)) receivers.push_back({rt, g});
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectReceivers(o->Child(i), receivers);
}

}  // namespace

PointerDispatcher::PointerDispatcher(Scene& scene) : scene_(scene) {
    // The hook captures this object's address, so the object must stay in place and the destructor
    // must remove the hook.
    hook_ = scene_.AddFrameHook(FramePhase::Input, [this] { OnInputStep(); });
    Dispatchers().push_back(this);
}

PointerDispatcher::~PointerDispatcher() {
    scene_.RemoveFrameHook(hook_);
    auto& v = Dispatchers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

PointerDispatcher* PointerDispatcher::Current() {
    auto& v = Dispatchers();
    // Searched from the newest, so the dispatcher made last wins if a scene has several.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (&(*it)->scene_ == Scene::Active()) return *it;
    return nullptr;
}

void PointerDispatcher::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) DropPress();
}

const std::vector<PointerDispatcher::Receiver>& PointerDispatcher::Receivers() const {
    // The version starts at the largest 64-bit value to force a first build. The list holds raw
    // pointers and is reused while the version stands still, so a hierarchy change that did not
    // move the version would leave it stale.
    if (receiversVersion_ != Scene::HierarchyVersion()) {
        receivers_.clear();
        for (size_t i = 0; i < scene_.RootCount(); ++i) CollectReceivers(scene_.RootAt(i), receivers_);
        receiversVersion_ = Scene::HierarchyVersion();
    }
    return receivers_;
}

std::vector<SceneObject*> PointerDispatcher::RaycastAll(Vector2 screenPosition) const {
    std::vector<SceneObject*> hits;
    Camera* camera = Camera::Main();
    if (!camera) return hits;
    Vector2 point = camera->ScreenToWorldPoint(screenPosition).XY();
    // Topmost first: the list is in draw order, an element's graphics side by side.
    const std::vector<Receiver>& receivers = Receivers();
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) {
        const Graphic* g = it->graphic;
        // These flags are read at each query because the list is built without looking at them.
        if (!g->Enabled() || g->IsDestroyRequested() || !g->RaycastTarget()) continue;
        SceneObject* o = it->rect->GetSceneObject();
        // Comparing with the last hit is enough only because one element's graphics are neighbours
        // in the list.
        if (!hits.empty() && hits.back() == o) continue;  // hit already through another of its graphics
        if (RectContains(it->rect->LocalToWorld(), it->rect->GetRect(), point) &&
            CanvasGroup::EffectiveBlocksRaycasts(o))
            hits.push_back(o);
    }
    return hits;
}

std::vector<SceneObject*> PointerDispatcher::RaycastAllByWalk(Vector2 screenPosition) const {
    std::vector<SceneObject*> hits;
    Camera* camera = Camera::Main();
    if (!camera) return hits;
    Vector2 point = camera->ScreenToWorldPoint(screenPosition).XY();
    for (size_t i = 0; i < scene_.RootCount(); ++i) CollectHits(scene_.RootAt(i), Affine2D{}, point, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* PointerDispatcher::Raycast(Vector2 screenPosition) const {
    std::vector<SceneObject*> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

void PointerDispatcher::OnInputStep() {
    // Taken even while disabled, so that stale input does not burst out when dispatching resumes.
    std::vector<PointerInput> events = Input::BeginFrame();
    if (events.empty()) return;
    // The canvas must match this frame's screen before anything is hit-tested against it.
    if (enabled_)
        if (Canvas* canvas = Canvas::Main(); canvas && canvas->IsActiveAndEnabled()) canvas->Refresh();
    // Handlers may disable dispatching midway; Dispatch checks that for each event. Input they
    // queue goes into the emptied queue and waits for the next input step.
    for (const PointerInput& e : events) Dispatch(e);
}

void PointerDispatcher::Dispatch(const PointerInput& input) {
    Input::SetLastPointerPosition(input.position);
    if (!enabled_) return;
    switch (input.action) {
        case PointerAction::Down:
            Press(input.position);
            break;
        case PointerAction::Move:
            MoveTo(input.position);
            break;
        case PointerAction::Up:
            Release(input.position, true);
            break;
    }
}

void PointerDispatcher::UpdatePosition(Vector2 position) {
    // Must come before the position is overwritten: going from (100, 200) to (110, 195) gives a
    // delta of (10, -5).
    data_.delta = position - data_.position;
    data_.position = position;
    data_.pointerCurrentRaycast = Raycast(position);
}

void PointerDispatcher::Press(Vector2 position) {
    // The earlier press ends at its last known position, so its release handlers see a delta of
    // zero.
    if (pressing_) Release(data_.position, false);
    if (!enabled_) return;  // the release's handlers turned dispatching off
    SceneObject* hit = Raycast(position);
    DropPress();
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = position;
    data_.pointerCurrentRaycast = hit;
    // A press over nothing leaves no press under way, so the moves and the release that follow are
    // ignored.
    if (!hit) return;

    SceneObject* downTarget = NearestHandler<IPointerDownHandler>(hit);
    SceneObject* clickTarget = NearestHandler<IPointerClickHandler>(hit);
    pressing_ = true;
    pressed_ = hit;
    // Pressing a label inside a button that handles only clicks reports the button as the pressed
    // object; with neither a down nor a click handler above, it is the label itself.
    pressTarget_ = downTarget ? downTarget : (clickTarget ? clickTarget : hit);
    upTarget_ = NearestHandler<IPointerUpHandler>(hit);
    clickTarget_ = clickTarget;
    beginDragTarget_ = NearestHandler<IBeginDragHandler>(hit);
    dragTarget_ = NearestHandler<IDragHandler>(hit);
    endDragTarget_ = NearestHandler<IEndDragHandler>(hit);
    data_.pointerPress = pressTarget_.Get();

    // Taken after DropPress has moved the serial on, so it names this press. The targets are
    // already stored, so a down handler that rearranges the hierarchy does not redirect later
    // events.
    uint64_t serial = pressSerial_;
    Send<IPointerDownHandler>(
        Ref<SceneObject>(downTarget), [&](IPointerDownHandler& h) { h.OnPointerDown(data_); },
        [&] { return StillPressing(serial); });
}

void PointerDispatcher::MoveTo(Vector2 position) {
    if (!pressing_) return;
    uint64_t serial = pressSerial_;
    // Runs for moves below the threshold too, so the first drag event carries only the latest
    // movement, not the whole way from the press.
    UpdatePosition(position);
    auto keepGoing = [&] { return StillPressing(serial); };
    if (!dragging_) {
        bool draggable = beginDragTarget_ || dragTarget_ || endDragTarget_;
        // The distance is measured straight from the press point. With a threshold of 10, an
        // offset of (6, 6) is about 8.5 and waits, while (6, 8) is exactly 10 and starts the drag.
        if (!draggable || (position - data_.pressPosition).Magnitude() < dragThreshold_) return;
        dragging_ = data_.dragging = true;
        Send<IBeginDragHandler>(beginDragTarget_, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); }, keepGoing);
        if (!keepGoing()) return;
    }
    // The move that begins a drag falls through to here, so it sends both a begin and a drag
    // event.
    Send<IDragHandler>(dragTarget_, [&](IDragHandler& h) { h.OnDrag(data_); }, keepGoing);
}

void PointerDispatcher::Release(Vector2 position, bool allowClick) {
    if (!pressing_) return;
    uint64_t serial = pressSerial_;
    UpdatePosition(position);
    auto keepGoing = [&] { return StillPressing(serial); };
    Send<IPointerUpHandler>(upTarget_, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); }, keepGoing);
    if (dragging_ && keepGoing())
        Send<IEndDragHandler>(endDragTarget_, [&](IEndDragHandler& h) { h.OnEndDrag(data_); }, keepGoing);
    // Releasing on another child of the same button still clicks; releasing over nothing finds no
    // handler and does not.
    if (allowClick && keepGoing() && clickTarget_ &&
        NearestHandler<IPointerClickHandler>(data_.pointerCurrentRaycast) == clickTarget_.Get())
        Send<IPointerClickHandler>(clickTarget_, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); },
                                   keepGoing);
    // A changed serial means a handler has already ended this press, and whatever state came after
    // it must be left alone.
    if (pressSerial_ == serial) DropPress();
}

void PointerDispatcher::DropPress() {
    // Makes StillPressing false for sends still running further up the call stack, which stops
    // them before their next handler.
    ++pressSerial_;
    pressing_ = dragging_ = false;
    data_.dragging = false;
    pressed_.Reset();
    pressTarget_.Reset();
    upTarget_.Reset();
    clickTarget_.Reset();
    beginDragTarget_.Reset();
    dragTarget_.Reset();
    endDragTarget_.Reset();
}

}  // namespace Engine
