#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// A square (or rectangular) hit area in its object's local space, following the object's transform.
class BoxCollider2D : public Component {
public:
    ENGINE_COMPONENT_CLONE(BoxCollider2D)
    BoxCollider2D();
    BoxCollider2D(const BoxCollider2D& o);
    ~BoxCollider2D() override;

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    /// Whether the world point lies inside (edges included), under any rotation and scale of the parents.
    bool ContainsWorldPoint(Vector2 world) const;
    uint64_t Serial() const { return serial_; }
    /// Changes whenever a hit area is freed: raw pointers to hit areas stay valid while it does not.
    static uint64_t Removals() { return removals_; }

private:
    static inline uint64_t removals_ = 0;
    Vector2 size_{1, 1};
    Vector2 offset_{0, 0};
    uint64_t serial_;
};

/// Point queries against the hit areas of the active scene.
struct Physics2D {
    /// The first enabled hit area on an active object that contains the point, in creation order; or null.
    static BoxCollider2D* OverlapPoint(Vector2 world);
    /// The hit area a ray of the given length enters first (nearest to the origin; the earliest created among
    /// equals; one containing the origin counts as entered at once); with a zero direction it is the point query.
    static BoxCollider2D* Raycast(Vector2 origin, Vector2 direction, float distance = 1);
};

}  // namespace Engine
