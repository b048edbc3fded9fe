/*
 * Decides with bit masks whether a tray shape fits anywhere on the board, in place of point
 * queries for each position. CanPlace first has RefreshLayout confirm that the cells form a
 * regular grid, then ReadCells pack their state into bits per row, then MasksOf turn the shape
 * into cells for each allowed turn, and Fits slides those over the rows. Where the grid cannot
 * judge, it gives no answer, leaving the question to the point queries. Each stage keeps its
 * result under version counters or recorded inputs, so a new dependency must be added to those as
 * well.
 */
#include "src/game/GridFitCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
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

// The tolerance grows with the scale: at a pitch of 100 a cell may be 0.1 units off.
bool Near(float a, float b, float scale) { return std::fabs(a - b) <= 1e-3f * scale; }

// Compares exactly on purpose of reuse: a tiny difference costs a rebuild of the masks, not a
// wrong answer.
bool SameLinear(const float (&a)[4], const float (&b)[4]) { return std::equal(a, a + 4, b); }

// Leaves out the translation, since masks are built from distances between a shape's cells and do
// not depend on where the frames stand.
void CopyLinear(const Engine::Affine2D& m, float (&out)[4]) {
    out[0] = m.a, out[1] = m.b, out[2] = m.c, out[3] = m.d;
}
}  // namespace

bool GridFitCheck::RefreshLayout(const BoardRules& board) {
    const int n = board.BoardSize();
    const Engine::SceneObject* root = nullptr;
    if (n >= 1 && board.allRows[0].size() > 0 && board.allRows[0][0])
        root = board.allRows[0][0]->GetSceneObject()->Parent();
    // A refusal is kept too, so an irregular board is not scanned again on every call. Cells that
    // move must therefore come with a new `boardVersion`.
    if (layout_.version == board.boardVersion && layout_.root == root && layout_.n == n) return layout_.regular;
    // Stored as irregular before the checks, so that each early return below leaves a valid
    // refusal behind.
    layout_ = Layout{board.boardVersion, root, false, n, 0};
    // Values the counters are not expected to hold, which forces the cell pointers and bits to be
    // read anew for this layout.
    cellsVersion_ = cellsRemovals_ = ~0ULL;
    toBoardValid_ = false;
    // One cell gives no pitch to measure, and a board above `kMaxBoard` would overrun the cell
    // array and the row bits.
    if (!root || n < 2 || n > kMaxBoard) return false;

    auto position = [&](int r, int c) { return board.allRows[r][c]->GetTransform()->LocalPosition(); };
    const Engine::Vector3 origin = position(0, 0);
    const float pitch = position(0, 1).x - origin.x;
    if (!(pitch > 0)) return false;
    const Engine::BoxCollider2D* first = board.allRows[0][0]->thisCollider.Get();
    if (!first) return false;
    const Engine::Vector2 size = first->Size();
    // With a pitch of 100 a hit area may measure 8 to 190. Half of 8 is 4, wider than the 2 units
    // of tolerance; half of 190 is 95, short of the 98 at which a probe near the next centre may
    // land.
    const float lowest = 4 * kTolerance * pitch, highest = 1.9f * pitch;
    if (size.x < lowest || size.y < lowest || size.x > highest || size.y > highest) return false;

    for (int r = 0; r < n; ++r) {
        if (static_cast<int>(board.allRows[r].size()) != n) return false;
        for (int c = 0; c < n; ++c) {
            const Block* cell = board.allRows[r][c].Get();
            // Local positions can be compared only within one frame, so all cells must share the
            // parent.
            if (!cell || cell->GetSceneObject()->Parent() != root) return false;
            const Engine::Transform* t = cell->GetTransform();
            const Engine::Vector3 p = t->LocalPosition();
            // Columns run to the right and rows downwards. With the first cell at (-450, 450) and
            // a pitch of 100, row 2, column 3 is expected at (-150, 250).
            if (!Near(p.x, origin.x + c * pitch, pitch) || !Near(p.y, origin.y - r * pitch, pitch)) return false;
            // A scaled or turned cell would have a hit area that no longer matches the collider
            // size measured above.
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

// Ignores the order of the cells. Equal counts and a one-way search are enough because MakeMask
// lets no cell occur twice. Masks that are equal here can still differ in their first cell, which
// matters for the anchor test.
bool GridFitCheck::Mask::SameCells(const Mask& o) const {
    if (kind != o.kind || height != o.height || width != o.width || cells.size() != o.cells.size())
        return false;
    for (const Cell& c : cells)
        if (std::find(o.cells.begin(), o.cells.end(), c) == o.cells.end()) return false;
    return true;
}

bool GridFitCheck::ResolveCells(const BoardRules& board) {
    // Raw pointers are kept between calls, so the removal of any block or collider must invalidate
    // them; the sum changes when either counter rises.
    const uint64_t removals = Block::Removals() + Engine::BoxCollider2D::Removals();
    if (cellsRemovals_ == removals && cellsBoardVersion_ == layout_.version) return true;
    // Makes ReadCells read the bits again once the pointers have been renewed. After a failure
    // below, the removal count stays old and the next call tries again.
    cellsVersion_ = ~0ULL;
    for (int r = 0; r < layout_.n; ++r)
        for (int c = 0; c < layout_.n; ++c) {
            const Block* cell = board.allRows[r][c].Get();
            const Engine::BoxCollider2D* collider = cell ? cell->thisCollider.Get() : nullptr;
            if (!collider) return false;
            // The stride is `kMaxBoard`, not the board's own size, and ReadCells must use the same
            // one.
            cells_[r * kMaxBoard + c] = {cell, collider, cell->GetSceneObject()};
        }
    cellsRemovals_ = removals;
    cellsBoardVersion_ = layout_.version;
    return true;
}

bool GridFitCheck::ReadCells(const BoardRules& board) {
    if (!ResolveCells(board)) return false;
    // Nothing a point query depends on has changed since the last reading.
    if (cellsVersion_ == Engine::Scene::StateVersion() && cellsAvailability_ == Block::AvailabilityVersion())
        return true;
    // Stays true while every cell that can be hit is also available; then the separate test of the
    // first cell adds nothing.
    anchorsAreHits_ = true;
    for (int r = 0; r < layout_.n; ++r) {
        unsigned hit = 0, anchor = 0;
        const CellView* row = &cells_[r * kMaxBoard];
        // Without branches: on a half-full board they would go either way.
        for (int c = 0; c < layout_.n; ++c) {
            const unsigned found = unsigned(row[c].collider->Enabled()) & unsigned(row[c].object->ActiveInHierarchy());
            // Column c becomes bit c: hits in columns 0 and 2 give 5.
            hit |= found << c;
            anchor |= (found & unsigned(row[c].cell->isAvailable)) << c;
        }
        // A row has 16 bits, which limits `kMaxBoard` to 16.
        hit_[r] = static_cast<uint16_t>(hit);
        anchor_[r] = static_cast<uint16_t>(anchor);
        anchorsAreHits_ = anchorsAreHits_ && hit == anchor;
    }
    cellsVersion_ = Engine::Scene::StateVersion();
    cellsAvailability_ = Block::AvailabilityVersion();
    return true;
}

// Needs a layout that RefreshLayout has accepted, since it uses the root unchecked. The inverse is
// computed again only when the board's world frame has changed or a new layout has cleared the
// flag.
const Engine::Affine2D& GridFitCheck::ToBoard() {
    const Engine::Affine2D world = layout_.root->GetTransform()->LocalToWorld();
    const bool same = world.a == boardWorld_.a && world.b == boardWorld_.b && world.c == boardWorld_.c &&
                      world.d == boardWorld_.d && world.tx == boardWorld_.tx && world.ty == boardWorld_.ty &&
                      world.tz == boardWorld_.tz;
    if (!toBoardValid_ || !same) {
        boardWorld_ = world;
        toBoard_ = world.Inverse();
        toBoardValid_ = true;
    }
    return toBoard_;
}

bool GridFitCheck::StillHolds(const Source& source, const BlockShape& shape, const Engine::Affine2D& probe,
                              const Engine::Affine2D& toBoard, bool allowRotation) const {
    const Engine::SceneObject* object = shape.GetSceneObject();
    const Engine::Transform* transform = object->GetTransform();
    if (source.object != object || source.allowRotation != allowRotation || source.pitch != layout_.pitch ||
        source.cells.size() != object->ChildCount())
        return false;
    // With rotation allowed, the masks are made at fixed angles from 0, so the shape's own angle
    // plays no part.
    if (!allowRotation && source.angle != transform->LocalEulerAngles().z) return false;
    float linear[4];
    CopyLinear(probe, linear);
    if (!SameLinear(linear, source.probe)) return false;
    CopyLinear(toBoard, linear);
    if (!SameLinear(linear, source.toBoard)) return false;
    // Children anchored to the shape can move with its rect, so a changed rect counts as a changed
    // shape.
    const Engine::Rect rect = transform->AsRect() ? transform->AsRect()->GetRect() : Engine::Rect{};
    if (rect.x != source.rect.x || rect.y != source.rect.y || rect.width != source.rect.width ||
        rect.height != source.rect.height)
        return false;
    // Compares position by position, so reordered children also count as a change; the first
    // active child is the anchor.
    for (size_t i = 0; i < source.cells.size(); ++i) {
        const Engine::SceneObject* child = object->Child(i);
        const Source::Cell& seen = source.cells[i];
        if (seen.object != child || seen.active != child->ActiveSelf() ||
            seen.version != child->GetTransform()->LocalVersion())
            return false;
    }
    return true;
}

// Records exactly what StillHolds compares, so a new input to the masks has to be added to both.
// The child pointers kept here are only compared, not followed.
void GridFitCheck::Describe(const BlockShape& shape, const Engine::Affine2D& probe,
                            const Engine::Affine2D& toBoard, bool allowRotation, Source& out) const {
    const Engine::SceneObject* object = shape.GetSceneObject();
    const Engine::Transform* transform = object->GetTransform();
    out.object = object;
    out.rect = transform->AsRect() ? transform->AsRect()->GetRect() : Engine::Rect{};
    CopyLinear(probe, out.probe);
    CopyLinear(toBoard, out.toBoard);
    out.pitch = layout_.pitch;
    out.allowRotation = allowRotation;
    out.angle = allowRotation ? 0 : transform->LocalEulerAngles().z;
    out.cells.clear();
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        const Engine::SceneObject* child = object->Child(i);
        out.cells.push_back({child, child->GetTransform()->LocalVersion(), child->ActiveSelf()});
    }
}

GridFitCheck::Mask GridFitCheck::MakeMask(const BlockShape& shape, const Engine::Affine2D& probeParent,
                                          const Engine::Affine2D& toBoard, float angle) const {
    const Engine::SceneObject* object = shape.GetSceneObject();
    // The probe's frame as the point-query method builds it: under the checker, scale 1, this angle.
    const Engine::Affine2D probe = probeParent * Engine::Affine2D::TRS({0, 0, 0}, angle, {1, 1, 1});
    struct Offset {
        int dr, dc;
    };
    std::vector<Offset> offsets;
    offsets.reserve(object->ChildCount());
    Mask mask;
    bool haveFirst = false;
    Engine::Vector3 first;
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        const Engine::SceneObject* child = object->Child(i);
        // A switched-off child is not part of the shape, and the first active one becomes the cell
        // the others are measured from.
        if (!child->ActiveSelf()) continue;
        const Engine::Vector3 local = child->GetTransform()->LocalPosition();
        if (!haveFirst) {
            haveFirst = true;
            first = local;
        }
        const Engine::Vector2 world = probe.ApplyVector({local.x - first.x, local.y - first.y});
        const Engine::Vector2 onBoard = toBoard.ApplyVector(world);
        // Board y grows upwards while rows grow downwards, hence the minus. At a pitch of 100, a
        // cell 200 right of the first and 100 below it gives column +2, row +1; turned by 180
        // degrees it gives column -2, row -1.
        const float du = onBoard.x / layout_.pitch, dv = -onBoard.y / layout_.pitch;
        const float ru = std::round(du), rv = std::round(dv);
        // Set before the tests, so that both early returns hand back "undecided". At a pitch of
        // 100, a distance of 201 counts as 2 columns, while 203 is 0.03 off and leaves the turn to
        // the point queries.
        mask.kind = Mask::Kind::Undecided;
        if (std::fabs(du - ru) > kTolerance || std::fabs(dv - rv) > kTolerance) return mask;
        const Offset o{static_cast<int>(rv), static_cast<int>(ru)};
        for (const Offset& seen : offsets)
            if (seen.dr == o.dr && seen.dc == o.dc) return mask;
        offsets.push_back(o);
    }
    if (offsets.empty()) return Mask{};

    // Starting from 0 is right because the first cell's own offset is (0, 0).
    int minR = 0, minC = 0, maxR = 0, maxC = 0;
    for (const Offset& o : offsets) {
        minR = std::min(minR, o.dr), maxR = std::max(maxR, o.dr);
        minC = std::min(minC, o.dc), maxC = std::max(maxC, o.dc);
    }
    // Wider or taller than any board the bits hold: it fits nowhere.
    if (maxR - minR + 1 > kMaxBoard || maxC - minC + 1 > kMaxBoard) return Mask{};
    mask.kind = Mask::Kind::Cells;
    mask.height = maxR - minR + 1, mask.width = maxC - minC + 1;
    // Shifts the cells so that the smallest row and column are 0: offsets (0, 0) and (1, -1)
    // become (0, 1) and (1, 0). The children's order is kept, so the front cell remains the
    // anchor.
    for (const Offset& o : offsets)
        mask.cells.push_back({static_cast<uint8_t>(o.dr - minR), static_cast<uint8_t>(o.dc - minC)});
    return mask;
}

// Looks in two steps: unchanged global counters prove a known entry at once; otherwise its
// recorded inputs are compared and, if they still hold, it is stamped with the new counters. The
// returned reference points into `shapes_`, and a later call may move or replace that entry.
const GridFitCheck::ShapeMasks& GridFitCheck::MasksOf(const BlockShape& shape,
                                                      const Engine::Transform& probeParent,
                                                      bool allowRotation) {
    const uint64_t transformChanges = Engine::Transform::Changes(), stateVersion = Engine::Scene::StateVersion();
    auto stamp = [&](ShapeMasks& masks) -> const ShapeMasks& {
        masks.transformChanges = transformChanges, masks.stateVersion = stateVersion;
        return masks;
    };
    for (ShapeMasks& known : shapes_)
        if (known.transformChanges == transformChanges && known.stateVersion == stateVersion &&
            known.source.allowRotation == allowRotation && known.source.pitch == layout_.pitch &&
            known.shape.Get() == shape.GetSceneObject())
            return known;
    // The masks depend on the linear parts of the probe's and the board's frames only.
    const Engine::Affine2D probe = probeParent.LocalToWorld();
    const Engine::Affine2D& toBoard = ToBoard();
    for (ShapeMasks& known : shapes_)
        if (known.shape.Get() == shape.GetSceneObject() &&
            StillHolds(known.source, shape, probe, toBoard, allowRotation))
            return stamp(known);

    // A new shape (or one whose cells or frames changed) takes the place of one no longer alive, or of the
    // oldest: the tray holds only a few at a time.
    auto slot = std::find_if(shapes_.begin(), shapes_.end(), [&](const ShapeMasks& s) {
        return !s.shape || s.shape.Get() == shape.GetSceneObject();
    });
    if (slot == shapes_.end()) {
        constexpr size_t kKept = 8;
        if (shapes_.size() >= kKept) shapes_.erase(shapes_.begin());
        slot = shapes_.insert(shapes_.end(), ShapeMasks{});
    }
    // The cast only allows a reference to be held; the object is not changed here.
    slot->shape = const_cast<Engine::SceneObject*>(shape.GetSceneObject());
    Describe(shape, probe, toBoard, allowRotation, slot->source);
    slot->count = allowRotation ? 4 : 1;
    slot->distinct.clear();
    for (int k = 0; k < slot->count; ++k) {
        const float angle = allowRotation ? 90.0f * static_cast<float>(k) : slot->source.angle;
        slot->masks[k] = MakeMask(shape, probe, toBoard, angle);
        bool repeated = false;
        // Keeps the first turn of each set of equal ones: a square leaves only turn 0, a straight
        // bar of three leaves 0 and 1, and an L of three cells keeps all four.
        for (int earlier : slot->distinct)
            repeated = repeated || slot->masks[k].SameCells(slot->masks[earlier]);
        if (!repeated) slot->distinct.push_back(k);
    }
    return stamp(*slot);
}

bool GridFitCheck::Fits(const Mask& mask, bool checkAnchor) const {
    const int n = layout_.n;
    if (mask.kind != Mask::Kind::Cells || mask.height > n || mask.width > n) return false;
    // Per top row, the left positions still possible as bits: the first cell's free cell, then every cell's
    // hit area, each board row shifted by the cell's column.
    const unsigned lefts = (1u << (n - mask.width + 1)) - 1;
    const Mask::Cell first = mask.cells.front();
    const Mask::Cell* cells = mask.cells.data();
    const size_t count = mask.cells.size();
    for (int top = 0; top + mask.height <= n; ++top) {
        unsigned possible = lefts;
        // The first cell must land on an available cell; the others need only a hit area.
        if (checkAnchor) possible &= static_cast<unsigned>(anchor_[top + first.row]) >> first.column;
        // A crowded board rules out every position after a cell or two.
        for (size_t i = 0; i < count && possible; ++i)
            possible &= static_cast<unsigned>(hit_[top + cells[i].row]) >> cells[i].column;
        if (possible) return true;
    }
    return false;
}

void GridFitCheck::Prepare(const BlockShape& shape, const Engine::Transform& probeParent,
                           const BoardRules& board, bool allowRotation) {
    // Builds the masks ahead of time and drops the result, so that a later CanPlace finds them
    // ready. The cells' state is not read here.
    if (RefreshLayout(board)) MasksOf(shape, probeParent, allowRotation);
}

std::optional<bool> GridFitCheck::CanPlace(const BlockShape& shape, const Engine::Transform& probeParent,
                                           const BoardRules& board, bool allowRotation) {
    // The order matters: ReadCells and MasksOf rely on the size, root and pitch that RefreshLayout
    // has just confirmed.
    if (!RefreshLayout(board) || !ReadCells(board)) return std::nullopt;
    const ShapeMasks& shapeMasks = MasksOf(shape, probeParent, allowRotation);
    bool undecided = false;
    auto judge = [&](int k) {
        const Mask& mask = shapeMasks.masks[k];
        // Only noted, so the remaining turns are still tried; one certain fit settles the answer
        // whatever the undecided ones would give.
        if (mask.kind == Mask::Kind::Undecided) undecided = true;
        return mask.kind == Mask::Kind::Cells && Fits(mask, !anchorsAreHits_);
    };
    if (anchorsAreHits_) {
        for (int k : shapeMasks.distinct)
            if (judge(k)) return true;
    } else {
        // Equal masks cannot be skipped here: a bar turned by 0 and by 180 degrees covers the same
        // cells but starts at opposite ends, and perhaps only one end lies on an available cell.
        for (int k = 0; k < shapeMasks.count; ++k)
            if (judge(k)) return true;
    }
    // An orientation the grid could not judge may still fit by the point queries.
    if (undecided) return std::nullopt;
    return false;
}

}  // namespace Tilvane
