/*
 * Finds how far a point must move to sit on the centre of its nearest board cell. The grid's pitch
 * and direction are measured from the world positions of three neighbouring cells, the point is
 * projected onto those two steps, and the rounded results index the stored rows.
 */
#include "src/game/BoardSnap.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "src/game/Block.h"
#include "src/game/BoardRules.h"

namespace Tilvane {

namespace {

float Dot(Engine::Vector3 a, Engine::Vector3 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

std::optional<Engine::Vector3> BoardSnap::ToNearestCell(const BoardRules& board, Engine::Vector3 point) {
    const int n = board.BoardSize();
    if (n < 2) return std::nullopt;
    const Block* origin = board.GetEntireRow(0)[0].Get();
    const Block* right = board.GetEntireRow(0)[1].Get();
    const Block* below = board.GetEntireRow(1)[0].Get();
    if (!origin || !right || !below) return std::nullopt;
    // The grid's steps in the world, whatever the board's scale: one column to the right, one row down.
    const Engine::Vector3 o = origin->GetTransform()->Position();
    const Engine::Vector3 column = right->GetTransform()->Position() - o;
    const Engine::Vector3 row = below->GetTransform()->Position() - o;
    const float columnLength = Dot(column, column), rowLength = Dot(row, row);
    // Keeps the divisions below off zero when cells coincide; written negated, the test also
    // refuses NaN.
    if (!(columnLength > 0) || !(rowLength > 0)) return std::nullopt;
    const Engine::Vector3 d = point - o;
    // Dividing by the squared length gives the distance in cells: with a column step of (2, 0) and
    // d.x = 2.9, 5.8 / 4 = 1.45 rounds to column 1.
    const long c = std::lround(Dot(d, column) / columnLength);
    const long r = std::lround(Dot(d, row) / rowLength);
    if (c < 0 || c >= n || r < 0 || r >= n) return std::nullopt;
    const Block* cell = board.GetEntireRow(static_cast<int>(r))[static_cast<size_t>(c)].Get();
    if (!cell) return std::nullopt;
    Engine::Vector3 shift = cell->GetTransform()->Position() - point;
    shift.z = 0;
    return shift;
}

}  // namespace Tilvane
