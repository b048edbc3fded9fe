#include "src/game/BlockShape.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "src/feedback/AudioController.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/Block.h"
#include "src/game/BoardGenerator.h"
#include "src/game/BoardSnap.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreManager.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/themes/ThemeManager.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

Engine::Vector3 PointerWorld(const Engine::PointerEventData& eventData) {
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint(eventData.position) : Engine::Vector3(eventData.position);
}

}  // namespace

void BlockShape::Awake() {
    thisTransform = GetTransform();
    if (const GameModeSettings* mode = Context().mode) dragOffset = mode->shapeDragPositionOffset;
}

void BlockShape::Start() { PrepareBlockShape(); }

// Just before the picture is drawn, after everything of the frame (a turn's tween included) has moved the
// shape: the cells are upright in the picture of every frame.
void BlockShape::OnEnable() {
    if (Engine::Scene* scene = GetSceneObject()->GetScene())
        uprightHook_ = scene->AddFrameHook(Engine::FramePhase::Render, [this] {
            if (GetTransform()->LocalEulerAngles().z != uprightFor_) KeepCellsUpright();
        });
}

void BlockShape::OnDisable() {
    if (uprightHook_)
        if (Engine::Scene* scene = GetSceneObject()->GetScene()) scene->RemoveFrameHook(uprightHook_);
    uprightHook_ = 0;
}

void BlockShape::KeepCellsUpright() {
    const float z = GetTransform()->LocalEulerAngles().z;
    uprightFor_ = z;
    // The software renderer draws a turned sprite through triangles, unturned in its texture and with jagged
    // edges; a cell turned back by its shape's angle is drawn as the upright block it is.
    const Engine::Vector3 upright{0, 0, Engine::NormalizeDegrees(360.0f - z)};
    Engine::SceneObject* object = GetSceneObject();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (Engine::Transform* cell = object->Child(i)->GetTransform()) cell->SetLocalEulerAngles(upright);
}

float BlockShape::GetStartPointX(float blockSize, int count) const {
    const GameModeSettings* mode = Context().mode;
    return -BoardGenerator::StartPoint(blockSize, count, mode ? mode->blockSpace : 0.0f);
}

float BlockShape::GetStartPointY(float blockSize, int count) const {
    const GameModeSettings* mode = Context().mode;
    return BoardGenerator::StartPoint(blockSize, count, mode ? mode->blockSpace : 0.0f);
}

Engine::RectTransform* BlockShape::GetBlockInsideGrid(int index) const {
    Engine::SceneObject* child = GetSceneObject()->Child(static_cast<size_t>(index));
    return child ? child->GetRectTransform() : nullptr;
}

void BlockShape::PrepareBlockShape() {
    ThemeManager* theme = ThemeManager::Instance();
    thisBlockSprite = theme ? theme->GetBlockSpriteWithTag(spriteTag) : nullptr;

    const GameModeSettings* mode = Context().mode;
    const float s = mode ? mode->blockSize : 100.0f;
    const float g = mode ? mode->blockSpace : 0.0f;
    const float p = s + g;
    const float x0 = GetStartPointX(s, columnSize);
    const float y0 = GetStartPointY(s, rowSize);

    // The root is what receives touches; it covers the grid with a margin so that small shapes stay easy to
    // press.
    if (Engine::RectTransform* root = GetSceneObject()->GetRectTransform()) {
        float width = static_cast<float>(columnSize) * p - g + s;
        float height = static_cast<float>(rowSize) * p - g + s;
        root->SetSizeDelta({std::max(width, 3 * p), std::max(height, 3 * p)});
    }

    float y = y0;
    for (int r = 0; r < rowSize; ++r) {
        float x = x0;
        for (int c = 0; c < columnSize; ++c) {
            if (Engine::RectTransform* cell = GetBlockInsideGrid(r * columnSize + c)) {
                cell->SetLocalPosition({x, y, 0});
                cell->SetSizeDelta({s, s});
                if (thisBlockSprite)
                    if (auto* image = cell->GetSceneObject()->GetComponent<Engine::Image>())
                        image->SetSprite(thisBlockSprite);
            }
            x += p;
        }
        y -= p;
    }

    KeepCellsUpright();
    activeBlocks.clear();
    Engine::SceneObject* object = GetSceneObject();
    for (size_t i = 0; i < object->ChildCount(); ++i)
        if (object->Child(i)->ActiveSelf()) activeBlocks.emplace_back(object->Child(i)->GetTransform());
}

void BlockShape::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (eventData.pointerCurrentRaycast != GetSceneObject()) return;
    // A press takes the shape out of any motion still under way (sliding into its slot, going back to it,
    // the last frame of a turn): those tweens would go on writing its position and scale under the finger,
    // shrinking it back to resting size and moving the drop away from where the finger leaves it.
    ZVTweenExtentions::StopAll(GetSceneObject());
    if (turnTarget_) {
        Engine::Vector3 angles = GetTransform()->LocalEulerAngles();
        angles.z = *turnTarget_;
        GetTransform()->SetLocalEulerAngles(angles);
        turnTarget_.reset();
    }
    const Engine::Vector3 w = PointerWorld(eventData);
    const GameModeSettings* mode = Context().mode;
    if (!(mode && mode->allowRotation)) {
        if (auto* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePickEffect();
        ZVTweenExtentions::LocalScale(GetTransform(), Engine::Vector3::One(), 0.05f);
        ZVTweenExtentions::Position(GetTransform(), {w.x, w.y + dragOffset, 0}, 0.05f);
    } else {
        // A press may be a tap that turns the shape where it rests: it grows only as far as its slot holds
        // it, and to board size when it is dragged.
        GetTransform()->SetLocalScale(Engine::Vector3::One() * TurnScale());
        pointerDownTime = static_cast<float>(Engine::Time::Now());
    }
    shouldDrag = true;
    dragged_ = false;
}

void BlockShape::FollowPointer(const Engine::PointerEventData& eventData) {
    const Engine::Vector3 w = PointerWorld(eventData);
    GetTransform()->SetPosition({w.x, w.y + dragOffset, 0});
}

void BlockShape::OnBeginDrag(const Engine::PointerEventData& eventData) {
    if (!shouldDrag) return;
    dragged_ = true;
    GetTransform()->SetLocalScale(Engine::Vector3::One());
    FollowPointer(eventData);
}

void BlockShape::OnDrag(const Engine::PointerEventData& eventData) {
    if (!shouldDrag) return;
    FollowPointer(eventData);
    CheckCanPlaceShape();
}

void BlockShape::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    shouldDrag = false;
    ShowRefused(false);
    // Only a drag drops: the lift of a mere tap can carry a shape resting just below the board over its
    // bottom row, and a tap must not place it there.
    const bool dragged = std::exchange(dragged_, false);
    if (dragged && TryPlacingShape()) {
        if (auto* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePlaceEffect();
        NotifyPlaced();
        Engine::SceneObject* object = GetSceneObject();
        object->SetParent(nullptr, true);
        object->GetScene()->Destroy(object);
        return;
    }
    const GameModeSettings* mode = Context().mode;
    if (mode && mode->allowRotation) {
        CheckForShapeRotation();
    } else {
        if (auto* feedback = UIFeedback::Instance()) feedback->PlayBlockShapeResetEffect();
        ResetShape();
    }
}

Block* BlockShape::GetHittingBlock(const Engine::Transform* draggingBlock) const {
    if (!draggingBlock) return nullptr;
    return HitAt(draggingBlock->Position());
}

Block* BlockShape::HitAt(Engine::Vector3 point) {
    Engine::BoxCollider2D* hit = Engine::Physics2D::Raycast({point.x, point.y}, {0, 0}, 1);
    return hit ? hit->GetComponent<Block>() : nullptr;
}

bool BlockShape::FindCoveredCells(std::vector<Block*>& cells) {
    cells.clear();
    cells.reserve(activeBlocks.size());
    BoardRules* gamePlay = Context().rules;
    // The whole shape moves by the shift that puts its first cell on the nearest board cell: a cell held in
    // the gap between two board cells takes the nearer one instead of nothing, and the shape keeps its form.
    std::optional<Engine::Vector3> shift;
    if (gamePlay && !activeBlocks.empty() && activeBlocks[0])
        shift = BoardSnap::ToNearestCell(*gamePlay, activeBlocks[0]->Position());
    for (auto& t : activeBlocks) {
        Block* b = shift && t ? HitAt(t->Position() + *shift) : nullptr;
        if (!b || Contains(cells, b)) {
            StopHighlight();
            if (gamePlay) gamePlay->StopHighlight();
            return false;
        }
        cells.push_back(b);
    }
    return true;
}

bool BlockShape::CheckCanPlaceShape() {
    BoardRules* gamePlay = Context().rules;
    if (activeBlocks.empty() || !gamePlay) return false;
    std::vector<Block*> cells;
    if (!FindCoveredCells(cells)) {
        // Over the board, a shape that cannot land says so before it is let go.
        ShowRefused(OverBoard(*gamePlay));
        return false;
    }
    ShowRefused(false);
    // The lines are judged with the cells this shape covers now, so a line lights up at the first drag event
    // that completes it, whatever the last event's preview left on the board.
    std::vector<int> rows, columns;
    for (Block* b : cells) {
        if (!Contains(rows, b->RowId()) && gamePlay->WouldCompleteRow(b->RowId(), cells))
            rows.push_back(b->RowId());
        if (!Contains(columns, b->ColumnId()) && gamePlay->WouldCompleteColumn(b->ColumnId(), cells))
            columns.push_back(b->ColumnId());
    }
    for (Block* b : cells) b->Highlight(thisBlockSprite);
    gamePlay->HighlightAllRows(rows, thisBlockSprite);
    gamePlay->HighlightAllColmns(columns, thisBlockSprite);
    StopHighlight(cells);
    gamePlay->StopHighlight(rows, columns);
    for (Block* b : cells) b->ShowAsLanding();
    for (Block* b : cells) highlightingBlocks.emplace_back(b);
    gamePlay->highlightingRows.insert(gamePlay->highlightingRows.end(), rows.begin(), rows.end());
    gamePlay->highlightingColumns.insert(gamePlay->highlightingColumns.end(), columns.begin(), columns.end());
    return true;
}

void BlockShape::ShowRefused(bool refused) {
    if (refused == showsRefused_) return;
    showsRefused_ = refused;
    // Tinted and see-through, in the theme's own tint: it will not stay where it is.
    ThemeManager* theme = ThemeManager::Instance();
    const Engine::Color look =
        refused && theme ? theme->GetThemeColorWithTag("ShapeRefused") : Engine::Color::White();
    for (auto& t : activeBlocks)
        if (t)
            if (auto* image = t->GetSceneObject()->GetComponent<Engine::Image>()) image->SetColor(look);
}

bool BlockShape::OverBoard(const BoardRules& board) const {
    for (auto& t : activeBlocks)
        if (t && BoardSnap::ToNearestCell(board, t->Position())) return true;
    return false;
}

bool BlockShape::TryPlacingShape() {
    BoardRules* gamePlay = Context().rules;
    if (activeBlocks.empty() || !gamePlay) return false;
    std::vector<Block*> cells;
    if (!FindCoveredCells(cells)) return false;

    for (Block* b : cells) b->PlaceBlock(thisBlockSprite, spriteTag);
    // The lines are tested on the board as it is now, not on the flags the last drag event's preview left: a
    // release without that preview (a tap that lifted the shape over the board, or the lift moving the shape
    // after the last preview) must clear what it completes and leave no stale preview behind.
    StopHighlight(cells);
    std::vector<int> rows, columns;
    for (Block* b : cells) {
        if (!Contains(rows, b->RowId()) && gamePlay->IsRowCompleted(b->RowId())) rows.push_back(b->RowId());
        if (!Contains(columns, b->ColumnId()) && gamePlay->IsColumnCompleted(b->ColumnId()))
            columns.push_back(b->ColumnId());
    }
    gamePlay->StopHighlight(rows, columns);
    gamePlay->highlightingRows = rows;
    gamePlay->highlightingColumns = columns;

    if (!rows.empty()) gamePlay->ClearRows(rows);
    if (!columns.empty()) gamePlay->ClearColumns(columns);

    const int lines = static_cast<int>(rows.size() + columns.size());
    ScoreMove(lines, static_cast<int>(activeBlocks.size()));
    if (lines > 0)
        if (auto* audio = AudioController::Instance()) audio->PlayLineBreakSound(lines);
    return true;
}

void BlockShape::ScoreMove(int lines, int cells) {
    GamePlayUI* ui = GamePlayUI::Instance();
    if (!ui) return;
    if (ui->scoreManager) ui->scoreManager->AddScore(lines, cells);
    if (ui->currentGameMode == GameMode::Timed && ui->timeModeProgresssBar)
        ui->timeModeProgresssBar->AddTime(ui->timeModeAddSecondsOnLineBreak() * static_cast<float>(lines));
}

void BlockShape::NotifyPlaced() {
    if (GamePlayUI* ui = GamePlayUI::Instance()) ui->OnShapePlaced();
}

void BlockShape::StopHighlight() {
    for (auto& b : highlightingBlocks)
        if (b) b->Reset();
    highlightingBlocks.clear();
}

void BlockShape::StopHighlight(const std::vector<Block*>& excludingList) {
    for (auto& b : highlightingBlocks)
        if (b && !Contains(excludingList, b.Get())) b->Reset();
    highlightingBlocks.clear();
}

void BlockShape::CheckForShapeRotation() {
    if (static_cast<float>(Engine::Time::Now()) - pointerDownTime < 0.3f)
        ResetShapeWithAddRotation();
    else
        ResetShape();
}

void BlockShape::ResetShapeWithAddRotation() {
    const float target = GetTransform()->LocalEulerAngles().z - 90.0f;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.2f);
    turnTarget_ = target;
    Engine::Ref<BlockShape> self(this);
    ZVTweenExtentions::LocalRotationToZ(GetTransform(), target, 0.2f)->OnComplete([self] {
        if (!self) return;
        self->turnTarget_.reset();
        self->ResetShape();
    });
}

void BlockShape::CancelDrag() {
    if (!shouldDrag) return;
    shouldDrag = false;
    dragged_ = false;
    ShowRefused(false);
    StopHighlight();
    if (BoardRules* gamePlay = Context().rules) gamePlay->StopHighlight();
    ZVTweenExtentions::StopAll(GetSceneObject());
    ResetShape();
}

void BlockShape::ResetShape() {
    ZVTweenExtentions::LocalPosition(GetTransform(), {0, 0, 0}, 0.25f);
    ZVTweenExtentions::LocalScale(GetTransform(), Engine::Vector3::One() * RestingScale(), 0.25f);
}

float BlockShape::GridExtent() const {
    const GameModeSettings* mode = Context().mode;
    const float s = mode ? mode->blockSize : 100.0f;
    const float g = mode ? mode->blockSpace : 0.0f;
    return static_cast<float>(std::max(rowSize, columnSize)) * (s + g) - g;
}

namespace {

// Canvas units a resting or turning shape keeps from its slot's edges.
constexpr float kSlotMargin = 24;

// The scale at which something `extent` long fits the slot the shape rests in (no limit without one).
float FitInSlot(const Engine::SceneObject& shape, float extent) {
    const Engine::SceneObject* slot = shape.Parent();
    const Engine::RectTransform* rect = slot ? slot->GetRectTransform() : nullptr;
    if (!rect || !(extent > 0)) return 1e9f;
    const Engine::Rect r = rect->GetRect();
    return std::max(0.0f, std::min(r.width, r.height) - 2 * kSlotMargin) / extent;
}

}  // namespace

float BlockShape::RestingScale() const {
    const GameModeSettings* mode = Context().mode;
    const float k = mode ? mode->shapeInactiveSize : 0.5f;
    return std::min(k, FitInSlot(*GetSceneObject(), GridExtent()));
}

float BlockShape::TurnScale() const {
    // Turning, the grid's longer side may lie along either axis.
    return std::max(RestingScale(), std::min(1.0f, FitInSlot(*GetSceneObject(), GridExtent())));
}

}  // namespace Tilvane
