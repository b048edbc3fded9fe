#pragma once
#include "engine/core/Math.h"

namespace Tilvane {

/// Where the parts of the game screen sit on the 1080 × 1920 reference canvas, in one place so that their
/// proportions can be judged together: score block at the top, the board panel a little above the middle,
/// the tray of three slots below it and the mode's name at the bottom. Positions are relative to the
/// anchor each part is pinned to (top edge, centre, bottom edge).
struct GameScreenLayout {
    static constexpr Engine::Vector2 kReference{1080, 1920};

    // Header, pinned to the top edge.
    static constexpr Engine::Vector2 kPausePosition{95, -125};
    static constexpr float kPauseSize = 112;
    static constexpr float kPauseIconSize = 76;
    static constexpr float kBestY = -128;
    static constexpr float kBestGap = 12;
    static constexpr int kBestFontSize = 40;
    static constexpr float kScoreY = -240;
    static constexpr int kScoreFontSize = 130;
    static constexpr Engine::Vector2 kGemsPosition{-140, -125};
    static constexpr Engine::Vector2 kGemsSize{240, 82};
    static constexpr float kTimerY = -304;
    static constexpr Engine::Vector2 kTimerSize{760, 18};

    // Board panel, pinned to the centre; fitted to the running board with this margin.
    static constexpr float kBoardCentreY = 132;
    static constexpr float kBoardMargin = 24;
    static constexpr float kBoardDefaultEdge = 978;

    // Tray, pinned to the centre.
    static constexpr float kTrayCentreY = -580;
    static constexpr float kSlotPitch = 360;
    static constexpr float kSlotSize = 300;

    // Mode label, pinned to the bottom edge.
    static constexpr float kModeY = 92;
    static constexpr int kModeFontSize = 40;
};

}  // namespace Tilvane
