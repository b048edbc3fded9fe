#pragma once
#include "src/game/BoardSize.h"

/// Everything that differs between the playing modes.
struct GameModeSettings {
    bool modeEnabled = true;
    /// No valid size until the asset sets one.
    BoardSize boardSize = static_cast<BoardSize>(0);
    float blockSize = 0;
    float blockSpace = 0;
    bool standardShapeAllowed = true;
    bool advancedShapeAllowed = false;
    bool allowRotation = false;
    bool alwaysKeepFilled = false;
    float shapeInactiveSize = 0.5f;
    /// World units by which a picked shape floats above the finger.
    float shapeDragPositionOffset = 1.0f;
    bool allowRescueGame = true;
    bool saveProgress = true;
};
