#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Colliders in creation order. Serials only grow, so appending keeps the list sorted. Never freed, so colliders
// destroyed during static destruction still find it.
struct ColliderRegistry {
    std::vector<BoxCollider2D*> colliders;
    uint64_t nextSerial = 1;
};

ColliderRegistry& Registry() {
    static auto* registry = new ColliderRegistry();
    return *registry;
}

void Register(BoxCollider2D* c) { Registry().colliders.push_back(c); }

// Whether the object or one of its ancestors is waiting to be destroyed (only the object asked for is marked).
bool InDestroyedSubtree(const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o->IsDestroyRequested()) return true;
    return false;
}

// The world point in the box's local frame; false when the matrix squashes the box to no area.
bool ToLocal(const Affine2D& world, Vector2 p, Vector2& local) {
    float det = world.a * world.d - world.b * world.c;
    if (std::fabs(det) < 1e-20f) return false;
    Vector3 l = world.Inverse().Apply({p.x, p.y, 0});
    local = {l.x, l.y};
    return true;
}

bool BoxContainsLocal(Vector2 size, Vector2 offset, Vector2 local) {
    // A relative tolerance keeps shared edges inside under rotations whose sines are not exact in floats.
    float hx = std::fabs(size.x) * 0.5f * (1 + 1e-5f);
    float hy = std::fabs(size.y) * 0.5f * (1 + 1e-5f);
    return std::fabs(local.x - offset.x) <= hx && std::fabs(local.y - offset.y) <= hy;
}

// Where the segment from `a` to `b` (local frame) enters the box, as a fraction of its length; false if it misses.
bool SegmentEntry(Vector2 size, Vector2 offset, Vector2 a, Vector2 b, float& entry) {
    float lo = 0, hi = 1;
    float mins[2] = {offset.x - std::fabs(size.x) * 0.5f, offset.y - std::fabs(size.y) * 0.5f};
    float maxs[2] = {offset.x + std::fabs(size.x) * 0.5f, offset.y + std::fabs(size.y) * 0.5f};
    float from[2] = {a.x, a.y}, step[2] = {b.x - a.x, b.y - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            if (from[axis] < mins[axis] || from[axis] > maxs[axis]) return false;
            continue;
        }
        float t0 = (mins[axis] - from[axis]) / step[axis];
        float t1 = (maxs[axis] - from[axis]) / step[axis];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    entry = lo;
    return true;
}

// Calls `visit(collider, worldMatrix)` for each collider a query may find, in creation order, until it returns true.
template <class Visit>
BoxCollider2D* FirstLive(Visit visit) {
    Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    for (BoxCollider2D* c : Registry().colliders) {
        if (!c->Enabled() || c->IsDestroyRequested()) continue;
        SceneObject* o = c->GetSceneObject();
        if (!o || o->GetScene() != scene || !o->ActiveInHierarchy() || InDestroyedSubtree(o)) continue;
        // The transforms keep their world matrices until something above them changes.
        const Transform* t = o->GetTransform();
        if (visit(c, t ? t->LocalToWorld() : Affine2D{})) return c;
    }
    return nullptr;
}

}  // namespace

BoxCollider2D::BoxCollider2D() : serial_(Registry().nextSerial++) { Register(this); }

BoxCollider2D::BoxCollider2D(const BoxCollider2D& o)
    : Component(o), size_(o.size_), offset_(o.offset_), serial_(Registry().nextSerial++) {
    Register(this);
}

BoxCollider2D::~BoxCollider2D() {
    ++removals_;
    auto& v = Registry().colliders;
    auto it = std::lower_bound(v.begin(), v.end(), serial_,
                               [](const BoxCollider2D* c, uint64_t serial) { return c->Serial() < serial; });
    if (it != v.end() && *it == this) v.erase(it);
}

bool BoxCollider2D::ContainsWorldPoint(Vector2 world) const {
    Transform* t = GetTransform();
    if (!t) return false;
    Vector2 local;
    return ToLocal(t->LocalToWorld(), world, local) && BoxContainsLocal(size_, offset_, local);
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 world) {
    return FirstLive([&](BoxCollider2D* c, const Affine2D& m) {
        Vector2 local;
        return ToLocal(m, world, local) && BoxContainsLocal(c->Size(), c->Offset(), local);
    });
}

BoxCollider2D* Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    float length = direction.Magnitude();
    if (length == 0 || !(distance > 0)) return OverlapPoint(origin);
    Vector2 end = origin + direction * (distance / length);
    // The nearest entry along the ray wins; among equal entries the earliest collider.
    BoxCollider2D* best = nullptr;
    float bestEntry = 2;
    FirstLive([&](BoxCollider2D* c, const Affine2D& m) {
        Vector2 a, b;
        float entry;
        if (ToLocal(m, origin, a) && ToLocal(m, end, b) && SegmentEntry(c->Size(), c->Offset(), a, b, entry) &&
            entry < bestEntry) {
            best = c;
            bestEntry = entry;
        }
        return false;
    });
    return best;
}

}  // namespace Engine
