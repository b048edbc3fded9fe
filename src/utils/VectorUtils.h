#pragma once
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Tilvane::Utils {

/// Copies of a vector with one component replaced, and the scale a transform's ancestors apply to it.
class VectorUtils {
public:
    static Engine::Vector3 WithNewX(Engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vector3 WithNewY(Engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vector3 WithNewZ(Engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static Engine::Vector2 WithNewX(Engine::Vector2 v, float x) { return {x, v.y}; }
    static Engine::Vector2 WithNewY(Engine::Vector2 v, float y) { return {v.x, y}; }

    /// Component-wise product of the local scales of all ancestors of `t`, not `t` itself; (1, 1, 1) for a
    /// top-level or absent transform.
    static Engine::Vector3 GetGlobalToLocalScaleFactor(const Engine::Transform* t);
};

}  // namespace Tilvane::Utils
