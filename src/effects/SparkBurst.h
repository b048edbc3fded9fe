#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RectTransform;
class SceneObject;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

/// A short burst of chips and sparks thrown up from the cells of a cleared line; they fall, spin and fade,
/// and the burst removes its object when the last has gone. Its randomness is its own, seeded by the
/// caller, so the game's shuffles never see it.
class SparkBurst : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(SparkBurst)

    /// One cell the burst starts from, in the layer's units, and the piece it held (null: sparks only).
    struct Source {
        Engine::Vector2 centre;
        float size = 0;
        const Engine::Sprite* piece = nullptr;
    };

    /// A burst object under `layer`; `spark` is the sprite of the bright sparks among the chips.
    static SparkBurst* Spawn(Engine::SceneObject& layer, const std::vector<Source>& cells,
                             const Engine::Sprite* spark, uint64_t seed);

    /// Chips and sparks thrown from each cell.
    static constexpr int kChipsPerCell = 2;
    static constexpr int kSparksPerCell = 1;
    /// The longest a piece lives.
    static constexpr float kMaxSeconds = 0.65f;

    size_t PieceCount() const { return pieces_.size(); }

    void Update(float dt) override;

private:
    struct Piece {
        Engine::Ref<Engine::RectTransform> rect;
        Engine::Ref<Engine::Image> image;
        Engine::Vector2 position;
        Engine::Vector2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float life = 0;
    };
    void AddPiece(Engine::SceneObject& object, const Source& from, const Engine::Sprite* sprite, bool spark,
                  uint64_t seed);
    void Show(Piece& piece) const;

    std::vector<Piece> pieces_;
    float age_ = 0;
    float gravity_ = 0;
};

}  // namespace Tilvane
