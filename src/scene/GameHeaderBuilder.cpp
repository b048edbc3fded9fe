/*
 * Lays out the top of the game screen: pause button, best score, score, gems pill and timer bar.
 * Each piece is anchored to the top centre or a top corner, so it keeps its distance from that
 * edge on any screen size. The score texts and the timer are handed back in Parts for the caller
 * to wire up, and the other pieces need nothing further from it.
 */
#include "src/scene/GameHeaderBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/game/GamePlayUI.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/scene/GameScreenLayout.h"
#include "src/scene/UiBuilder.h"

namespace Tilvane {

namespace {
using L = GameScreenLayout;
// Anchors are fractions of the parent's size, with y = 1 at the top edge.
constexpr Engine::Vector2 kTop{0.5f, 1};
constexpr Engine::Vector2 kTopLeft{0, 1};
constexpr Engine::Vector2 kTopRight{1, 1};
}  // namespace

GameHeaderBuilder::Parts GameHeaderBuilder::Build(Engine::Scene& scene, Engine::SceneObject* screen) {
    Parts parts;
    BuildPauseButton(scene, screen);

    UiPlacement bestLabel = UiPlacement::At(kTop, {-L::kBestGap / 2, L::kBestY}, {240, 64});
    // With the pivot on its right edge, the label ends half a gap left of the centre line and
    // extends leftward from there.
    bestLabel.pivot = {1, 0.5f};
    UiTextStyle best{L::kBestFontSize, true, Engine::Color::White(), Engine::TextAnchor::MiddleRight};
    UiBuilder::ThemeColor(
        UiBuilder::AddText(UiBuilder::Rect(scene, "BestScoreLabel", screen, bestLabel), "BEST", best),
        "BestScoreText");

    UiPlacement bestScore = UiPlacement::At(kTop, {L::kBestGap / 2, L::kBestY}, {320, 64});
    // The mirror of the label: the number starts half a gap right of the centre line and grows
    // rightward, so the space between the two stays the same however many digits it has.
    bestScore.pivot = {0, 0.5f};
    // The style is reused from the label, which has already been built right-aligned; only the
    // alignment differs.
    best.alignment = Engine::TextAnchor::MiddleLeft;
    parts.txtBestScore =
        UiBuilder::AddText(UiBuilder::Rect(scene, "BestScoreText", screen, bestScore), "0", best);
    UiBuilder::ThemeColor(parts.txtBestScore, "BestScoreText");

    UiPlacement score = UiPlacement::At(kTop, {0, L::kScoreY}, {860, 160});
    parts.txtScore = UiBuilder::AddText(UiBuilder::Rect(scene, "ScoreText", screen, score), "0",
                                        UiTextStyle{L::kScoreFontSize, true});
    UiBuilder::ThemeColor(parts.txtScore, "ScoreText");

    BuildGemsPill(scene, screen);
    parts.timer = BuildTimer(scene, screen);
    return parts;
}

void GameHeaderBuilder::BuildPauseButton(Engine::Scene& scene, Engine::SceneObject* screen) {
    Engine::SceneObject* pause =
        UiBuilder::Rect(scene, "PauseButton", screen,
                        UiPlacement::At(kTopLeft, L::kPausePosition, {L::kPauseSize, L::kPauseSize}));
    // The image has to accept raycasts for a press to reach the button on the same object.
    UiBuilder::AddThemedImage(pause, "HeaderButton")->SetRaycastTarget(true);
    Engine::Button* button = pause->AddComponent<Engine::Button>();
    // The pause window comes with the screens; until then the press is gated and answered like any button's.
    button->AddListener([] {
        // The instance is looked up at each press, so the header can be built before GamePlayUI
        // exists, and a press without one does nothing.
        if (GamePlayUI* ui = GamePlayUI::Instance()) ui->OnPauseButtonPressed();
    });
    UiBuilder::ThemeColor(
        UiBuilder::AddImage(
            UiBuilder::Rect(scene, "PauseIcon", pause,
                            UiPlacement::At({0.5f, 0.5f}, {}, {L::kPauseIconSize, L::kPauseIconSize})),
            "icon_pause"),
        "HeaderIcon");
}

void GameHeaderBuilder::BuildGemsPill(Engine::Scene& scene, Engine::SceneObject* screen) {
    Engine::SceneObject* pill = UiBuilder::Rect(scene, "GemsPill", screen,
                                                UiPlacement::At(kTopRight, L::kGemsPosition, L::kGemsSize));
    UiBuilder::AddThemedImage(pill, "Pill");
    UiBuilder::AddImage(
        UiBuilder::Rect(scene, "GemIcon", pill, UiPlacement::At({0, 0.5f}, {50, 0}, {54, 54})), "gem");
    // The amount starts just right of the gem, as a balance reads.
    UiPlacement amount = UiPlacement::Stretch();
    // Makes the text 100 units narrower than the pill, an inset of 50 on each side; the shift of
    // 42 turns that into 92 on the left and 8 on the right. The gem, 54 wide and centred at 50,
    // ends at 77, which leaves 15 units before the amount.
    amount.size = {-100, 0};
    amount.position = {42, 0};
    UiBuilder::ThemeColor(
        UiBuilder::AddText(UiBuilder::Rect(scene, "GemsText", pill, amount), "0",
                           UiTextStyle{44, true, Engine::Color::White(), Engine::TextAnchor::MiddleLeft}),
        "GemsText");
}

TimeModeProgresssBar* GameHeaderBuilder::BuildTimer(Engine::Scene& scene, Engine::SceneObject* screen) {
    Engine::SceneObject* bar =
        UiBuilder::Rect(scene, "TimerBar", screen, UiPlacement::At(kTop, {0, L::kTimerY}, L::kTimerSize));
    UiBuilder::AddThemedImage(bar, "Pill");
    // The inset of 4 leaves a thin rim of the pill visible around the fill.
    Engine::Image* fill =
        UiBuilder::AddImage(UiBuilder::Rect(scene, "TimerFill", bar, UiPlacement::Stretch(4)), "white");
    UiBuilder::ThemeColor(fill, "TimerFill");
    // A filled image draws only a fraction of its width, so the bar can shrink or grow without its
    // rectangle being resized.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    auto* timer = bar->AddComponent<TimeModeProgresssBar>();
    timer->imgTimerBar = fill;
    // Shown by the game controller in the timed mode only.
    bar->SetActive(false);
    return timer;
}

}  // namespace Tilvane
