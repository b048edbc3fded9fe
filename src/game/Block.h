#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/game/Bomb.h"

namespace Engine {
class BoxCollider2D;
class Image;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class Bomb;

/// One cell of the board: its place, whether it is free, what it shows, and its animations. Its hit area is
/// enabled exactly while the cell is free (`isAvailable`), so point queries find free cells only.
class Block : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Block)

    int RowId() const { return _rowId; }
    void SetRowId(int rowId) { _rowId = rowId; }
    int ColumnId() const { return _columnId; }
    void SetColumnId(int columnId) { _columnId = columnId; }
    void SetBlockLocation(int rowIndex, int columnIndex);

    /// Preview: shows `sprite` and counts as filled; the cell stays as free as it was.
    void Highlight(const Engine::Sprite* sprite);
    /// The look of a previewed cell a dragged shape would land on: its sprite see-through, a ghost of the
    /// piece, so that the piece held near it does not read as a second one.
    void ShowAsLanding();
    /// Ends a preview: a free cell hides its image again, a filled one shows its own piece, a bomb cell
    /// only its bomb.
    void Reset();
    /// Fills the cell with a piece, at once.
    void PlaceBlock(const Engine::Sprite* sprite, const std::string& spriteTag);
    /// The same with the sprite of `spriteTag` in the current theme (a restored game).
    void PlaceBlock(const std::string& spriteTag);
    /// Frees the cell at once and plays the clearing animation; removes a bomb that sits on it.
    void Clear();
    /// Puts a bomb with this counter on the cell.
    void PlaceBomb(int remainCounter);
    /// Removes the bomb object with its animation; the cell's flags are left alone.
    void ClearBomb();
    /// Frees a bomb cell and removes its bomb.
    void ClearBombExplicitly();
    /// The bomb's counter, or the new-bomb counter of the settings when the cell has no bomb.
    int GetRemainingCounter() const;
    /// Changes whenever a cell's `isAvailable` changes, so that a copy of the board's state can tell it is
    /// out of date even when no hit area changed with it.
    static uint64_t AvailabilityVersion() { return availabilityVersion_; }
    /// Changes whenever a cell is freed: raw pointers to cells stay valid while it does not.
    static uint64_t Removals() { return removals_; }
    ~Block() override { ++removals_; }

    /// Opacity of the landing ghost.
    static constexpr float kLandingAlpha = 0.42f;

    int _rowId = 0;
    int _columnId = 0;
    bool isFilled = false;
    bool isAvailable = true;  // written by SetAvailable and PlaceBomb only, which count the change
    bool isBomb = false;
    Engine::Ref<Bomb> thisBomb;
    std::string defaultSpriteTag;
    std::string assignedSpriteTag;
    const Engine::Sprite* defaultSprite = nullptr;
    Engine::Ref<Engine::BoxCollider2D> thisCollider;
    Engine::Ref<Engine::Image> blockImage;

    void Awake() override;

protected:
    /// The clearing animation's piece has faded out.
    virtual void OnClearFaded() {}
    Engine::Image* Background() const;

private:
    void SetAvailable(bool available);
    /// A piece landing on a cell whose clearing animation still runs must not be shrunk, turned, faded
    /// and emptied by that animation's end.
    void StopPieceAnimation();
    void NoteAvailability(bool available);

    static inline uint64_t availabilityVersion_ = 0;
    static inline uint64_t removals_ = 0;
};

}  // namespace Tilvane
