#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "src/game/Block.h"
#include "src/game/PlayContext.h"

namespace Engine {
class RectTransform;
class Transform;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class Block;

/// One piece the player moves: a small grid of cells of which the active children form the shape. Pressed in
/// the tray it grows to board size, follows the finger with a preview of the cells and lines it would fill,
/// and on release either fills free cells (clearing full lines, scoring) or returns to its slot; where the
/// mode allows it a quick tap turns it a quarter turn clockwise.
class BlockShape : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler {
public:
    ENGINE_COMPONENT_CLONE(BlockShape)

    /// The game this shape belongs to: its mode's settings and board rules.
    virtual PlayContext Context() const { return PlayContext::Game(); }
    /// Lays the cells out at the board's cell size, upright whatever the spawn rotation.
    void PrepareBlockShape();
    float GetStartPointX(float blockSize, int rowSize) const;
    float GetStartPointY(float blockSize, int columnSize) const;
    /// The layout rectangle of child `index` (row × columnSize + column).
    Engine::RectTransform* GetBlockInsideGrid(int index) const;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;

    /// The preview of one drag event; false when a cell is off the free cells.
    bool CheckCanPlaceShape();
    /// The drop; false (nothing changed on the board) when a cell is off the free cells.
    bool TryPlacingShape();
    /// The free board cell under one shape cell, or null.
    Block* GetHittingBlock(const Engine::Transform* draggingBlock) const;
    void StopHighlight();
    void StopHighlight(const std::vector<Block*>& excludingList);
    /// Back to the slot's centre at resting size in 0.25 s.
    void ResetShape();
    /// After a release off the board in a rotation mode: a quick tap turns, a longer press only returns.
    void CheckForShapeRotation();
    void ResetShapeWithAddRotation();
    /// Lets go of a held shape whose release will never come (input closed under the finger): the preview
    /// ends and the shape returns to its slot.
    void CancelDrag();
    /// Turns every cell back by the shape's own turn, so that a block looks the same whichever way its shape
    /// lies: on the board, in the tray, while dragged and while turning.
    void KeepCellsUpright();
    /// The scale the shape rests at in its slot: the mode's resting size, smaller for a shape that would
    /// otherwise reach the slot's edges.
    float RestingScale() const;
    /// The scale a quick tap turns the shape at: as large as fits its slot in every quarter turn, at most
    /// board size.
    float TurnScale() const;
    /// The shape is over the board but cannot land where it is; it shows so until it can or leaves.
    bool ShowsRefused() const { return showsRefused_; }

    int rowSize = 0;
    int columnSize = 0;
    std::vector<Engine::Ref<Block>> highlightingBlocks;
    bool shouldDrag = false;
    Engine::Ref<Engine::Transform> thisTransform;
    std::string spriteTag;
    bool isAdvanceShape = false;
    const Engine::Sprite* thisBlockSprite = nullptr;
    float pointerDownTime = 0;
    std::vector<Engine::Ref<Engine::Transform>> activeBlocks;
    float dragOffset = 1.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// What a drop that filled `cells` cells and completed `lines` lines earns: score, and time in Timed.
    virtual void ScoreMove(int lines, int cells);
    /// Tells the game that the shape has been placed.
    virtual void NotifyPlaced();

private:
    void FollowPointer(const Engine::PointerEventData& eventData);
    /// The angle a running quarter turn ends at; a press that stops the turn puts the shape there at once.
    std::optional<float> turnTarget_;
    /// The accepted press has begun a drag (moved past the dispatcher's threshold).
    bool dragged_ = false;
    /// Collects the free cells the shape would land on, the whole shape moved so that its first cell sits on
    /// the board cell within half a pitch of it; false (and the preview ended) when one is missing or shared.
    bool FindCoveredCells(std::vector<Block*>& cells);
    /// Free board cell whose hit area contains the world point, or null.
    static Block* HitAt(Engine::Vector3 point);
    /// The drop-refused look on the shape's cells, on or off.
    void ShowRefused(bool refused);
    /// Some cell of the shape lies within half a pitch of a board cell.
    bool OverBoard(const BoardRules& board) const;
    /// The grid's extent at board size, in the shape's own units: its longer side.
    float GridExtent() const;
    /// The root's angle the cells were last turned back for.
    float uprightFor_ = -1;
    bool showsRefused_ = false;
    /// The frame hook that keeps the cells upright just before each picture.
    int uprightHook_ = 0;
};

}  // namespace Tilvane
