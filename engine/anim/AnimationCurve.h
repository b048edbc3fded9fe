#pragma once
#include <vector>

namespace Engine {

/// A keyframe easing curve: value over time with per-key tangents, evaluated as cubic Hermite segments and
/// clamped outside the first and last key.
class AnimationCurve {
public:
    struct Key {
        float time, value, inTangent = 0, outTangent = 0;
    };
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(Key k);

private:
    std::vector<Key> keys_;
};

}  // namespace Engine
