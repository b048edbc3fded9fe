#include "src/game/GridFitCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/BoardRules.h"

namespace Tilvane {

namespace {
// How far from a whole number of pitches a probe cell may land and still count as on a cell centre; hit
// areas are required to be comfortably wider than this and narrower than two pitches, so a point that
// close to a centre is inside that cell's hit area and no other.
constexpr float kTolerance = 0.02f;

bool Near(float a, float b, float scale) { return std::fabs(a - b) <= 1e-3f * scale; }
}  // namespace

bool GridFitCheck::RefreshLayout(const BoardRules& board) {
    const int n = board.BoardSize();
    const Engine::SceneObject* root = nullptr;
    if (n >= 1 && board.allRows[0].size() > 0 && board.allRows[0][0])
        root = board.allRows[0][0]->GetSceneObject()->Parent();
    if (layout_.version == board.boardVersion && layout_.root == root && layout_.n == n) return layout_.regular;
    layout_ = Layout{board.boardVersion, root, false, n, 0};
    if (!root || n < 2 || n > kMaxBoard) return false;

    auto position = [&](int r, int c) { return board.allRows[r][c]->GetTransform()->LocalPosition(); };
    const Engine::Vector3 origin = position(0, 0);
    const float pitch = position(0, 1).x - origin.x;
    if (!(pitch > 0)) return false;
    const Engine::BoxCollider2D* first = board.allRows[0][0]->thisCollider.Get();
    if (!first) return false;
    const Engine::Vector2 size = first->Size();
    const float lowest = 4 * kTolerance * pitch, highest = 1.9f * pitch;
    if (size.x < lowest || size.y < lowest || size.x > highest || size.y > highest) return false;

    for (int r = 0; r < n; ++r) {
        if (static_cast<int>(board.allRows[r].size()) != n) return false;
        for (int c = 0; c < n; ++c) {
            const Block* cell = board.allRows[r][c].Get();
            if (!cell || cell->GetSceneObject()->Parent() != root) return false;
            const Engine::Transform* t = cell->GetTransform();
            const Engine::Vector3 p = t->LocalPosition();
            if (!Near(p.x, origin.x + c * pitch, pitch) || !Near(p.y, origin.y - r * pitch, pitch)) return false;
            if (!(t->LocalScale() == Engine::Vector3::One()) || Engine::NormalizeDegrees(t->LocalEulerAngles().z) != 0)
                return false;
            const Engine::BoxCollider2D* collider = cell->thisCollider.Get();
            if (!collider || collider->GetSceneObject() != cell->GetSceneObject() || !(collider->Size() == size) ||
                !(collider->Offset() == Engine::Vector2{0, 0}))
                return false;
        }
    }
    layout_.regular = true;
    layout_.pitch = pitch;
    return true;
}

bool GridFitCheck::ReadCells(const BoardRules& board) {
    for (int r = 0; r < layout_.n; ++r) {
        uint16_t hit = 0, anchor = 0;
        for (int c = 0; c < layout_.n; ++c) {
            const Block* cell = board.allRows[r][c].Get();
            if (!cell) return false;
            const Engine::BoxCollider2D* collider = cell->thisCollider.Get();
            if (!collider) return false;
            if (collider->Enabled() && cell->GetSceneObject()->ActiveInHierarchy()) {
                hit |= static_cast<uint16_t>(1u << c);
                if (cell->isAvailable) anchor |= static_cast<uint16_t>(1u << c);
            }
        }
        hit_[r] = hit;
        anchor_[r] = anchor;
    }
    return true;
}

std::optional<bool> GridFitCheck::FitsInOrientation(const BlockShape& shape, const Engine::Transform& probeParent,
                                                    float angle) {
    const Engine::SceneObject* object = shape.GetSceneObject();
    // The probe's world frame as the point-query method builds it: under the checker, scale 1, this angle.
    const Engine::Affine2D probe = probeParent.LocalToWorld() * Engine::Affine2D::TRS({0, 0, 0}, angle, {1, 1, 1});
    const Engine::Affine2D toBoard = layout_.root->GetTransform()->WorldToLocal();

    struct Offset {
        int dr, dc;
    };
    std::vector<Offset> offsets;
    offsets.reserve(object->ChildCount());
    bool haveFirst = false;
    Engine::Vector3 first;
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        const Engine::SceneObject* child = object->Child(i);
        if (!child->ActiveSelf()) continue;
        const Engine::Vector3 local = child->GetTransform()->LocalPosition();
        if (!haveFirst) {
            haveFirst = true;
            first = local;
        }
        const Engine::Vector2 world = probe.ApplyVector({local.x - first.x, local.y - first.y});
        const Engine::Vector2 onBoard = toBoard.ApplyVector(world);
        const float du = onBoard.x / layout_.pitch, dv = -onBoard.y / layout_.pitch;
        const float ru = std::round(du), rv = std::round(dv);
        if (std::fabs(du - ru) > kTolerance || std::fabs(dv - rv) > kTolerance) return std::nullopt;
        const Offset o{static_cast<int>(rv), static_cast<int>(ru)};
        for (const Offset& seen : offsets)
            if (seen.dr == o.dr && seen.dc == o.dc) return std::nullopt;
        offsets.push_back(o);
    }
    if (offsets.empty()) return false;

    int minR = 0, minC = 0, maxR = 0, maxC = 0;
    for (const Offset& o : offsets) {
        minR = std::min(minR, o.dr), maxR = std::max(maxR, o.dr);
        minC = std::min(minC, o.dc), maxC = std::max(maxC, o.dc);
    }
    const int height = maxR - minR + 1, width = maxC - minC + 1, n = layout_.n;
    if (height > n || width > n) return false;
    std::array<uint16_t, kMaxBoard> rows{};
    for (const Offset& o : offsets) rows[o.dr - minR] |= static_cast<uint16_t>(1u << (o.dc - minC));
    const int anchorRow = -minR, anchorColumn = -minC;

    for (int top = 0; top + height <= n; ++top)
        for (int left = 0; left + width <= n; ++left) {
            if (!(anchor_[top + anchorRow] & (1u << (left + anchorColumn)))) continue;
            bool fits = true;
            for (int j = 0; j < height && fits; ++j)
                fits = ((static_cast<unsigned>(hit_[top + j]) >> left) & rows[j]) == rows[j];
            if (fits) return true;
        }
    return false;
}

std::optional<bool> GridFitCheck::CanPlace(const BlockShape& shape, const Engine::Transform& probeParent,
                                           const BoardRules& board, bool allowRotation) {
    if (!RefreshLayout(board) || !ReadCells(board)) return std::nullopt;
    if (!allowRotation) return FitsInOrientation(shape, probeParent, shape.GetTransform()->LocalEulerAngles().z);
    bool undecided = false;
    for (int k = 0; k < 4; ++k) {
        std::optional<bool> fits = FitsInOrientation(shape, probeParent, 90.0f * static_cast<float>(k));
        if (!fits) {
            undecided = true;
        } else if (*fits) {
            return true;
        }
    }
    // An orientation the grid could not judge may still fit by the point queries.
    if (undecided) return std::nullopt;
    return false;
}

}  // namespace Tilvane
