/*
 * Computes where objects lie in the world, and how large rectangles are, from values stored
 * relative to the parent. LocalToWorld and GetRect work on demand: they ask the parent first, then
 * keep the result in cache_ until Invalidate clears it for the whole subtree. A RectTransform
 * stores an offset from a point between its anchors instead of a local position, so its placement
 * follows the parent's rectangle. Reparenting goes through SceneObject, after which the local
 * values are solved again if the world placement is to stay.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/VisualChange.h"

namespace Engine {

static constexpr float kPi = 3.14159265358979323846f;

// Reads the rotation and the scales off the linear part of `m`. The `preferred` angle is kept when it fits, so
// that plain cases read back exactly (90, not 89.99999) and a mirrored parent keeps a readable angle; otherwise
// the canonical reading (positive x scale) is taken.
static void DecomposeRotationScale(const Affine2D& m, float preferred, float& angle, float& sx, float& sy) {
    // Turns the matrix back by the given angle: the diagonal left over is the scales, the returned
    // sum is the misfit. With a=0, b=2, c=-3, d=0 and 90 degrees it sets sx=2, sy=3 and returns
    // nearly 0.
    auto unrotate = [&](float degrees) {
        float rad = degrees * kPi / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        sx = m.a * cs + m.b * sn;
        sy = -m.c * sn + m.d * cs;
        return std::fabs(-m.a * sn + m.b * cs) + std::fabs(m.c * cs + m.d * sn);  // off the diagonal
    };
    // Makes the tolerance relative, so tiny and huge scales are judged alike; an all-zero matrix
    // keeps the preferred angle.
    float size = std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d);
    angle = preferred;
    if (unrotate(preferred) <= 1e-4f * size) return;
    // Aligning with the image of the x axis makes sx its length, so any mirroring lands in the
    // sign of sy. Skew cannot be expressed and is dropped by the second call, which sets the
    // scales for this angle.
    angle = std::atan2(m.b, m.a) * 180.0f / kPi;
    unrotate(angle);
}

Affine2D Transform::LocalMatrix() const { return Affine2D::TRS(LocalPosition(), localEuler_.z, localScale_); }

Affine2D Transform::LocalToWorld() const {
    if (!cache_.worldValid) {
        Transform* p = Parent();
        // The parent's call fills the caches of the whole chain above, which the early return in
        // Invalidate counts on.
        cache_.world = p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
        cache_.worldValid = true;
    }
    return cache_.world;
}

void Transform::Invalidate() {
    VisualChange::Note();
    // Counted before the early return, so a change registers even when nothing was cached.
    ++changes_;
    // A valid cache below an invalid one cannot exist (computing a child computes its parent), so an invalid
    // object's subtree is already invalid.
    if (!cache_.worldValid && !cache_.rectValid) return;
    cache_.worldValid = cache_.rectValid = false;
    if (SceneObject* o = GetSceneObject())
        for (size_t i = 0; i < o->ChildCount(); ++i)
            if (Transform* t = o->Child(i)->GetTransform()) t->Invalidate();
}

Vector3 Transform::Position() const {
    Transform* p = Parent();
    Vector3 lp = LocalPosition();
    return p ? p->LocalToWorld().Apply(lp) : lp;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    // Stored through SetLocalPosition so that a rectangle can turn it into its anchored offset.
    SetLocalPosition(p ? p->WorldToLocal().Apply(world) : world);
}

Vector3 Transform::LocalEulerAngles() const {
    return {NormalizeDegrees(localEuler_.x), NormalizeDegrees(localEuler_.y), NormalizeDegrees(localEuler_.z)};
}

Vector3 Transform::EulerAngles() const {
    float z = localEuler_.z;
    // Only z adds up along the chain; x and y are the object's own.
    for (Transform* p = Parent(); p; p = p->Parent()) z += p->localEuler_.z;
    return {NormalizeDegrees(localEuler_.x), NormalizeDegrees(localEuler_.y), NormalizeDegrees(z)};
}

void Transform::SetEulerAngles(Vector3 degrees) {
    float parentZ = 0;
    for (Transform* p = Parent(); p; p = p->Parent()) parentZ += p->localEuler_.z;
    // Undoes the sum in EulerAngles: for a world z of 90 under parents totalling 30, 60 is stored.
    Change(localEuler_, Vector3{degrees.x, degrees.y, degrees.z - parentZ});
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Transform* Transform::Parent() const {
    SceneObject* p = GetSceneObject() ? GetSceneObject()->Parent() : nullptr;
    return p ? p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (!GetSceneObject()) return;
    // The world values must be read before the move, since afterwards they are computed through
    // the new parent.
    Affine2D world = LocalToWorld();
    float worldAngle = EulerAngles().z;
    float worldDepthScale = LossyScale().z;
    Transform* before = Parent();
    GetSceneObject()->SetParent(parent ? parent->GetSceneObject() : nullptr, false);
    // Nothing to keep when the parent did not change (the same one, or a refused move under itself or its own
    // descendants): the local values already give the same placement.
    Transform* p = Parent();
    if (!worldPositionStays || p == before) return;
    Affine2D local = p ? p->WorldToLocal() * world : world;
    float angle, sx, sy;
    // The angle tried first is the old world angle less the new parent's: 90 under a parent at 30
    // tries 60.
    DecomposeRotationScale(local, worldAngle - (p ? p->EulerAngles().z : 0), angle, sx, sy);
    float parentDepthScale = p ? p->LossyScale().z : 1;
    Change(localEuler_, Vector3{localEuler_.x, localEuler_.y, angle});
    // The matrix decomposition yields only x and y scales, so depth is divided out separately; a
    // parent depth scale of zero keeps the local value.
    Change(localScale_, Vector3{sx, sy, parentDepthScale != 0 ? worldDepthScale / parentDepthScale : localScale_.z});
    SetLocalPosition({local.tx, local.ty, local.tz});
}

size_t Transform::ChildCount() const { return GetSceneObject() ? GetSceneObject()->ChildCount() : 0; }

Transform* Transform::GetChild(size_t i) const {
    SceneObject* c = GetSceneObject() ? GetSceneObject()->Child(i) : nullptr;
    return c ? c->GetTransform() : nullptr;
}

size_t Transform::SiblingIndex() const { return GetSceneObject() ? GetSceneObject()->SiblingIndex() : 0; }
void Transform::SetSiblingIndex(size_t i) {
    if (GetSceneObject()) GetSceneObject()->SetSiblingIndex(i);
}
void Transform::SetAsLastSibling() {
    if (GetSceneObject()) GetSceneObject()->SetAsLastSibling();
}

// ---- RectTransform ----

Vector2 RectTransform::ParentSize() const {
    const Transform* parent = Parent();
    const RectTransform* p = parent ? parent->AsRect() : nullptr;
    // Without a parent rectangle the anchors add nothing, and sizeDelta_ alone is the size.
    if (!p) return {0, 0};
    Rect r = p->GetRect();
    return {r.width, r.height};
}

Vector2 RectTransform::AnchorReference() const {
    const Transform* parent = Parent();
    const RectTransform* p = parent ? parent->AsRect() : nullptr;
    if (!p) return {0, 0};
    Rect pr = p->GetRect();
    // The reference lies between the anchors at the pivot's fraction. With anchors 0 and 1, pivot
    // 0.25 and a parent rectangle from x=-100, 200 wide, it is -100 + 0.25 * 200 = -50.
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    Change(anchored_, Vector3{p.x - ref.x, p.y - ref.y, p.z});
}

Rect RectTransform::GetRect() const {
    if (!cache_.rectValid) {
        Vector2 ps = ParentSize();
        // Anchors 0 and 1 in a parent 200 wide with a sizeDelta_ of -20 give 180; with equal
        // anchors sizeDelta_ is the size itself.
        float w = ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
        float h = ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
        // The pivot is the local origin: at pivot 0.5 a width of 180 starts at x=-90.
        cache_.rect = {-pivot_.x * w, -pivot_.y * h, w, h};
        cache_.rectValid = true;
    }
    return cache_.rect;
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 ps = ParentSize();
    // Solves GetRect for sizeDelta_: a width of 150 with anchors 0 and 0.5 in a parent of 200
    // stores 50.
    Change(sizeDelta_, Vector2{size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Measured first, because OffsetMin depends on the size changed next. The opposite edge stays
    // put: with position 0, sizeDelta_ 100 and pivot 0.5, setting -30 gives offset 20, size 80 and
    // position 10, so the edges are -30 and 50.
    Vector2 offset = v - OffsetMin();
    Change(sizeDelta_, sizeDelta_ - offset);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, Vector2{1 - pivot_.x, 1 - pivot_.y}));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Change(sizeDelta_, sizeDelta_ + offset);
    // Here the position moves by the pivot's share, which holds the minimum edge: from the same
    // start, setting 70 gives size 120 and position 10, so the edges are -50 and 70.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, pivot_));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    Affine2D m = LocalToWorld();
    // The corners go round the rectangle from minimum x and y, next to maximum y; each is
    // transformed by itself, so rotation is kept.
    return {m.Apply({r.x, r.y, 0}), m.Apply({r.x, r.y + r.height, 0}), m.Apply({r.x + r.width, r.y + r.height, 0}),
            m.Apply({r.x + r.width, r.y, 0})};
}

}  // namespace Engine
