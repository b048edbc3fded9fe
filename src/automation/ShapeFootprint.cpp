#include "src/automation/ShapeFootprint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/game/BlockShape.h"

namespace Tilvane {

int ShapeFootprint::QuarterTurns(const BlockShape& shape) {
    const float z = Engine::NormalizeDegrees(shape.GetTransform()->LocalEulerAngles().z);
    return static_cast<int>(std::lround(z / 90.0f)) % 4;
}

std::vector<CellOffset> ShapeFootprint::Of(const BlockShape& shape, int clockwiseTurns) {
    const Engine::SceneObject* object = shape.GetSceneObject();
    std::vector<bool> active;
    const size_t cells = static_cast<size_t>(std::max(0, shape.rowSize * shape.columnSize));
    for (size_t i = 0; i < cells; ++i) {
        const Engine::SceneObject* child = object->Child(i);
        active.push_back(child && child->ActiveSelf());
    }
    return Of(shape.rowSize, shape.columnSize, active, QuarterTurns(shape) - clockwiseTurns);
}

std::vector<CellOffset> ShapeFootprint::Of(int rowSize, int columnSize, const std::vector<bool>& active,
                                           int quarterTurns) {
    // A turn of the shape by θ counter-clockwise turns the vector between two of its cells by θ. On the grid
    // a column step is +x and a row step is −y, which gives the two lines below.
    static constexpr int kCos[4] = {1, 0, -1, 0};
    static constexpr int kSin[4] = {0, 1, 0, -1};
    const int turn = ((quarterTurns % 4) + 4) % 4;
    const int cs = kCos[turn], sn = kSin[turn];

    std::vector<CellOffset> offsets;
    bool haveFirst = false;
    int firstRow = 0, firstColumn = 0;
    for (int r = 0; r < rowSize; ++r)
        for (int c = 0; c < columnSize; ++c) {
            const size_t index = static_cast<size_t>(r * columnSize + c);
            if (index >= active.size() || !active[index]) continue;
            if (!haveFirst) {
                haveFirst = true;
                firstRow = r;
                firstColumn = c;
            }
            const int dr = r - firstRow, dc = c - firstColumn;
            offsets.push_back({dr * cs - dc * sn, dc * cs + dr * sn});
        }
    return offsets;
}

}  // namespace Tilvane
