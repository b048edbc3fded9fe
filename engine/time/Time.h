#pragma once
#include "engine/core/Scene.h"

namespace Engine {

/// Game time of the active scene, for components.
struct Time {
    static float DeltaTime() { return Scene::Active() ? Scene::Active()->Clock().DeltaTime() : 0.0f; }
    static double Now() { return Scene::Active() ? Scene::Active()->Clock().Time() : 0.0; }
    static uint64_t FrameCount() { return Scene::Active() ? Scene::Active()->Clock().FrameCount() : 0; }
};

}  // namespace Engine
