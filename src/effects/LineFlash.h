#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class SceneObject;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

/// A bright bar over a line whose clearing has started: it swells across the line and fades out within the
/// clear, then removes its object.
class LineFlash : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LineFlash)

    /// A flash object under `layer`, over `area` (the line's cells in the layer's units), drawn with the
    /// (sliced) `sprite`.
    static LineFlash* Spawn(Engine::SceneObject& layer, Engine::Rect area, const Engine::Sprite* sprite);

    /// Seconds from full brightness to gone.
    static constexpr float kSeconds = 0.4f;

    void Update(float dt) override;

private:
    /// Size and opacity at `age` seconds.
    void Show(float age);

    Engine::Vector2 size_;
    Engine::Ref<Engine::Image> image_;
    float age_ = 0;
};

}  // namespace Tilvane
