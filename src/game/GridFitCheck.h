#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tilvane {

class BlockShape;
class BoardRules;

/// The fit test of the placement checker computed on the board's grid instead of by point queries. It answers
/// only when the geometry makes both methods agree: board cells laid out as a regular grid of equal,
/// unturned hit areas, and shape cells that land on cell centres (whole pitches apart) in every orientation
/// tried. Otherwise it gives no answer and the point queries decide.
class GridFitCheck {
public:
    /// Whether `shape` fits, probed under `probeParent` as the point-query method probes it; nothing when the
    /// geometry is not regular.
    std::optional<bool> CanPlace(const BlockShape& shape, const Engine::Transform& probeParent, const BoardRules& board,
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
    bool RefreshLayout(const BoardRules& board);
    bool ReadCells(const BoardRules& board);
    std::optional<bool> FitsInOrientation(const BlockShape& shape, const Engine::Transform& probeParent, float angle);

    Layout layout_;
    std::array<uint16_t, kMaxBoard> hit_{};     // cells a point query would find
    std::array<uint16_t, kMaxBoard> anchor_{};  // cells the scan starts from (free and found)
};

}  // namespace Tilvane
