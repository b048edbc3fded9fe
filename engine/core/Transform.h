#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Position, rotation about the view axis and scale of an object relative to its parent. Euler angles are
/// kept as given and read back normalised to 0–360; only the z angle turns the object in the plane.
class Transform : public Component {
public:
    ENGINE_COMPONENT_CLONE(Transform)

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        ++localVersion_;
        Invalidate();
    }
    Vector3 Position() const;
    void SetPosition(Vector3 world);

    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees) {
        if (degrees == localEuler_) return;
        localEuler_ = degrees;
        ++localVersion_;
        Invalidate();
    }
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        ++localVersion_;
        Invalidate();
    }
    /// Product of the scales from the root down to this object.
    Vector3 LossyScale() const;

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }

    // Hierarchy conveniences over the owning object.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t i) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t i);
    void SetAsLastSibling();

    /// Drops the cached world matrix and rectangle of this object and its subtree; every setter calls it, and so
    /// does a change of parent.
    void Invalidate();
    /// Changes with every change of this transform's own values (not of its parents'), so that what was
    /// derived from them can be kept while it stays.
    uint64_t LocalVersion() const { return localVersion_; }
    /// Changes with every change of any transform's values or parent.
    static uint64_t Changes() { return changes_; }

    /// The layout rectangle this is, or null for a plain transform (a flag, cheaper than a dynamic cast).
    class RectTransform* AsRect();
    const class RectTransform* AsRect() const;

protected:
    template <class V>
    void Change(V& field, const V& value) {
        if (field == value) return;
        field = value;
        ++localVersion_;
        Invalidate();
    }
    /// World matrix (and, for layout rectangles, the local rectangle) kept until something above changes.
    struct Cache {
        Affine2D world;
        Rect rect;
        bool worldValid = false;
        bool rectValid = false;
        Cache() = default;
        Cache(const Cache&) {}  // a copy computes its own
        Cache& operator=(const Cache&) {
            worldValid = rectValid = false;
            return *this;
        }
    };
    mutable Cache cache_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
    bool isRect_ = false;
    uint64_t localVersion_ = 0;
    static inline uint64_t changes_ = 0;
};

/// A layout rectangle: anchors in the parent's rectangle, a pivot, an anchored position (with depth) and a
/// size delta, with the usual offsets. Without a rectangle parent the anchors refer to a zero-size point.
class RectTransform : public Transform {
public:
    ENGINE_COMPONENT_CLONE(RectTransform)
    RectTransform() { isRect_ = true; }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return {anchored_.x, anchored_.y}; }
    Vector3 AnchoredPosition3D() const { return anchored_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) { Change(anchorMin_, min), Change(anchorMax_, max); }
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Change(anchored_, Vector3{v.x, v.y, anchored_.z}); }
    void SetAnchoredPosition3D(Vector3 v) { Change(anchored_, v); }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }
    /// Sets the size the rectangle has now, whatever its anchors.
    void SetSize(Vector2 size);

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector3 anchored_;
    Vector2 sizeDelta_{100, 100};
};

inline RectTransform* Transform::AsRect() { return isRect_ ? static_cast<RectTransform*>(this) : nullptr; }
inline const RectTransform* Transform::AsRect() const {
    return isRect_ ? static_cast<const RectTransform*>(this) : nullptr;
}

}  // namespace Engine
