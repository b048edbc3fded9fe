#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Component;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tilvane {

class Block;
class BlockShape;
class BoardRules;

/// The fit test of the placement checker computed on the board's grid instead of by point queries. It answers
/// only when the geometry makes both methods agree: board cells laid out as a regular grid of equal,
/// unturned hit areas, and shape cells that land on cell centres (whole pitches apart) in every orientation
/// tried. Otherwise it gives no answer and the point queries decide.
///
/// The board is kept as bit rows (one word a row), read again only when the scene's state version says that
/// an object's activity or a component's enabled flag changed, or a cell's availability did; the read goes
/// through pointers to the cells, kept while no cell or hit area is freed. Each shape's cells are kept per orientation from when the shape is made (Prepare) until its cells
/// or the frames they are seen in change. A check is shifts and ANDs: every left position of a row at once.
class GridFitCheck {
public:
    /// Whether `shape` fits, probed under `probeParent` as the point-query method probes it; nothing when the
    /// geometry is not regular.
    std::optional<bool> CanPlace(const BlockShape& shape, const Engine::Transform& probeParent,
                                 const BoardRules& board, bool allowRotation);
    /// Works out the shape's orientations now (when it is made), so that its checks find them ready.
    void Prepare(const BlockShape& shape, const Engine::Transform& probeParent, const BoardRules& board,
                 bool allowRotation);

    /// Largest board the bit rows hold.
    static constexpr int kMaxBoard = 16;

private:
    struct Layout {
        uint64_t version = ~0ULL;
        const Engine::SceneObject* root = nullptr;
        bool regular = false;
        int n = 0;
        float pitch = 0;
    };
    /// One orientation of a shape: its cells from the top left of the box around them, the first cell first.
    struct Mask {
        enum class Kind { Undecided, Empty, Cells } kind = Kind::Empty;
        struct Cell {
            uint8_t row, column;
            bool operator==(const Cell&) const = default;
        };
        std::vector<Cell> cells;
        int height = 0, width = 0;
        /// The same cells, wherever the first one lies.
        bool SameCells(const Mask& o) const;
    };
    /// What a shape's orientations were worked out from; while it holds, they hold.
    struct Source {
        const Engine::SceneObject* object = nullptr;
        Engine::Rect rect;                // the cells follow the shape's rectangle, not its placement
        float probe[4] = {0, 0, 0, 0};    // linear part of the probe parent's world frame
        float toBoard[4] = {0, 0, 0, 0};  // linear part of the board's frame from the world
        float pitch = 0;
        float angle = 0;  // the one orientation tried without rotation
        bool allowRotation = false;
        struct Cell {
            const Engine::SceneObject* object;
            uint64_t version;
            bool active;
        };
        std::vector<Cell> cells;
    };
    struct ShapeMasks {
        Engine::Ref<Engine::SceneObject> shape;
        Source source;
        // The source was last seen holding when these were the transforms' and the scene's versions: while
        // both stay, nothing it describes can have changed.
        uint64_t transformChanges = ~0ULL, stateVersion = ~0ULL;
        std::array<Mask, 4> masks;
        int count = 0;
        /// The orientations whose cells differ from every earlier one's. When every free cell is also found
        /// by a point query, an orientation with an earlier one's cells fits exactly where that one does.
        std::vector<int> distinct;
    };

    bool RefreshLayout(const BoardRules& board);
    bool ReadCells(const BoardRules& board);
    /// The board's frame seen from the world, worked out again only when the board moves.
    const Engine::Affine2D& ToBoard();
    const ShapeMasks& MasksOf(const BlockShape& shape, const Engine::Transform& probeParent,
                              bool allowRotation);
    bool StillHolds(const Source& source, const BlockShape& shape, const Engine::Affine2D& probe,
                    const Engine::Affine2D& toBoard, bool allowRotation) const;
    void Describe(const BlockShape& shape, const Engine::Affine2D& probe, const Engine::Affine2D& toBoard,
                  bool allowRotation, Source& out) const;
    Mask MakeMask(const BlockShape& shape, const Engine::Affine2D& probeParent,
                  const Engine::Affine2D& toBoard, float angle) const;
    bool Fits(const Mask& mask, bool checkAnchor) const;

    Layout layout_;
    /// What a reading of one cell looks at.
    struct CellView {
        const Block* cell;
        const Engine::Component* collider;
        const Engine::SceneObject* object;
    };
    bool ResolveCells(const BoardRules& board);

    std::array<CellView, kMaxBoard * kMaxBoard> cells_{};
    uint64_t cellsRemovals_ = ~0ULL;        // cells_ hold while no cell or hit area was freed since
    uint64_t cellsVersion_ = ~0ULL;         // the scene state the bit rows were read in
    uint64_t cellsAvailability_ = ~0ULL;    // and the cells' availability
    uint64_t cellsBoardVersion_ = ~0ULL;
    std::array<uint16_t, kMaxBoard> hit_{};     // cells a point query would find
    std::array<uint16_t, kMaxBoard> anchor_{};  // cells the scan starts from (free and found)
    bool anchorsAreHits_ = false;
    std::vector<ShapeMasks> shapes_;  // the tray's shapes, a few at a time
    Engine::Affine2D boardWorld_, toBoard_;
    bool toBoardValid_ = false;
};

}  // namespace Tilvane
