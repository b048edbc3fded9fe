/*
 * Holds the game's tunable values as plain data; GamePlaySettingsLoader fills and checks them, and
 * a field the asset leaves out keeps the value set here.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "src/game/BlockShapeInfo.h"
#include "src/game/GameModeSettings.h"

/// The "GamePlaySettings" asset: a record per mode plus the values all modes share.
struct GamePlaySettings {
    // Entries point at templates that live in a scene, so LoadShared reuses a record only while
    // that scene is the active one.
    std::vector<BlockShapeInfo> standardBlockShapesInfo;
    std::vector<BlockShapeInfo> advancedBlockShapesInfo;
    GameModeSettings tutorialModeSettings;
    GameModeSettings classicModeSettings;
    GameModeSettings timeModeSettings;
    GameModeSettings blastModeSettings;
    GameModeSettings advancedModeSettings;
    int32_t initialTime = 60;
    int32_t addSecondsOnLineBreak = 10;
    int32_t blastModeCounter = 9;
    int32_t addBombAfterMoves = 5;
    bool rewardOnGameOver = true;
    bool giveFixedReward = false;
    int32_t fixedRewardAmount = 0;
    float rewardPerLineCompleted = 1.0f;
    int32_t blockScore = 20;
    int32_t singleLineBreakScore = 100;
    int32_t multiLineScoreMultiplier = 50;
};
