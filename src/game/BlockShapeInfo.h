#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

/// One entry of a shape list: a shape template, the theme tag of its cells and its weight in the pool.
struct BlockShapeInfo {
    Engine::Ref<Engine::SceneObject> blockShape;
    std::string blockSpriteTag;
    /// Copies of the template put into the pool; 0 never spawns.
    int32_t spawnProbability = 0;
};
