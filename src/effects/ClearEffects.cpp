/*
 * Follows three game events while enabled. Each line that starts clearing gets a flash and a
 * burst, and is counted under the current frame number. The placement event then reads that count,
 * feeds it to the streak and shows the banner and plays the sound if the move earned words. So a
 * move's lines must be reported before its placement event, in the same frame.
 */
#include "src/effects/ClearEffects.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "src/effects/ComboBanner.h"
#include "src/effects/LineFlash.h"
#include "src/effects/SparkBurst.h"
#include "src/feedback/AudioController.h"
#include "src/game/Block.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeManager.h"
#include "src/utils/RectUtils.h"

namespace Tilvane {

namespace {

const Engine::Sprite* ThemeSprite(const char* tag) {
    ThemeManager* theme = ThemeManager::Instance();
    return theme ? theme->GetThemeSpriteWithTag(tag) : nullptr;
}

}  // namespace

void ClearEffects::OnEnable() {
    // The handlers capture this object, so the subscriptions are kept as members and reset in
    // OnDisable.
    lineClearing_ = GamePlay::OnLineClearStartingEvent.Subscribe(
        [this](const BoardRules::Line& line) { PlayLine(line); });
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe(
        [this](GameMode mode) { GamePlayUI_OnGameStartedEvent(mode); });
}

void ClearEffects::OnDisable() {
    lineClearing_.Reset();
    shapePlaced_.Reset();
    gameStarted_.Reset();
}

Engine::Rect ClearEffects::LocalRect(const Block& cell) const {
    const Engine::RectTransform* rect = cell.GetSceneObject()->GetRectTransform();
    if (!rect) return {};
    // The corners go through world space because the cell and this layer have different parents
    // and scales; the bounding box then gives an upright rectangle.
    std::array<Engine::Vector3, 4> corners = rect->GetWorldCorners();
    for (Engine::Vector3& c : corners) c = GetTransform()->InverseTransformPoint(c);
    return Utils::RectUtils::Bounding(corners);
}

void ClearEffects::PlayLine(const BoardRules::Line& line) {
    const uint64_t frame = Engine::Time::FrameCount();
    // The first line of a new frame restarts the count: two lines in frame 120 count 2, and one in
    // frame 121 counts 1.
    if (frame != movesFrame_) movesFrame_ = frame, movesLines_ = 0;
    ++movesLines_;

    std::vector<SparkBurst::Source> sources;
    Engine::Rect area;
    for (const auto& cell : line) {
        if (!cell) continue;
        const Engine::Rect r = LocalRect(*cell);
        // The first cell replaces the area, so the default rectangle never stretches the union.
        area = sources.empty() ? r : Utils::RectUtils::Union(area, r);
        // A hidden or missing block image gives no piece, and the burst then uses the spark sprite
        // for that cell's chips.
        const Engine::Sprite* piece =
            cell->blockImage && cell->blockImage->Enabled() ? cell->blockImage->GetSprite() : nullptr;
        sources.push_back({r.Center(), std::min(r.width, r.height), piece});
    }
    if (sources.empty()) return;
    LineFlash::Spawn(*GetSceneObject(), area, ThemeSprite("ClearFlash"));
    // The running number seeds the burst, so lines cleared together scatter differently.
    SparkBurst::Spawn(*GetSceneObject(), sources, ThemeSprite("Spark"), ++linesPlayed_);
}

void ClearEffects::GamePlayUI_OnShapePlacedEvent() {
    // A move that clears nothing leaves the frame number old, and the comparison turns the stale
    // count into 0, which ends the streak.
    const int lines = movesFrame_ == Engine::Time::FrameCount() ? movesLines_ : 0;
    movesLines_ = 0;
    const ComboStreak::Move move = streak.OnMove(lines);
    const ComboStreak::Label label = ComboStreak::LabelFor(move);
    if (label.Empty()) return;
    PlaceBanner();
    if (comboBanner) comboBanner->Show(label);
    // Two lines at a streak of 3 play sound 3; a move with words never passes less than 2.
    if (auto* audio = AudioController::Instance()) audio->PlayComboSound(std::max(move.lines, move.streak));
}

// The banner lies on the board's panel, so it follows the panel wherever the layout puts it.
void ClearEffects::PlaceBanner() {
    if (!comboBanner || !boardArea) return;
    Engine::RectTransform* banner = comboBanner->GetSceneObject()->GetRectTransform();
    if (!banner) return;
    const float height = boardArea->GetRect().height;
    const bool floatAbove = scoreFloat && boardArea->InverseTransformPoint(scoreFloat->Position()).y > 0;
    banner->SetAnchoredPosition({0, (floatAbove ? -0.22f : 0.22f) * height});
}

void ClearEffects::GamePlayUI_OnGameStartedEvent(GameMode /*gameMode*/) {
    streak.Reset();
    movesLines_ = 0;
    Engine::SceneObject* layer = GetSceneObject();
    for (size_t i = 0; i < layer->ChildCount(); ++i) layer->GetScene()->Destroy(layer->Child(i));
    if (comboBanner && comboBanner->bannerAnim) comboBanner->bannerAnim->Play("Hidden");
}

}  // namespace Tilvane
