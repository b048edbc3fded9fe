#include "src/effects/LineFlash.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Tilvane {

LineFlash* LineFlash::Spawn(Engine::SceneObject& layer, Engine::Rect area, const Engine::Sprite* sprite) {
    Engine::SceneObject* object = layer.GetScene()->CreateObject("LineFlash", &layer, true);
    object->GetRectTransform()->SetAnchoredPosition(area.Center());
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetType(Engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    auto* flash = object->AddComponent<LineFlash>();
    flash->size_ = {area.width, area.height};
    flash->image_ = image;
    flash->Show(0);
    return flash;
}

void LineFlash::Update(float dt) {
    age_ += dt;
    if (age_ >= kSeconds) {
        GetSceneObject()->GetScene()->Destroy(GetSceneObject());
        return;
    }
    Show(age_);
}

void LineFlash::Show(float age) {
    const float t = std::clamp(age / kSeconds, 0.0f, 1.0f);
    // Across the line it swells from the cells' height to half as much again; along it, it overshoots a
    // little, so a short line still reads as a sweep.
    const float across = 1.0f + 0.5f * (1 - (1 - t) * (1 - t));
    const float along = 1.0f + 0.06f * t;
    const bool wide = size_.x >= size_.y;
    const Engine::Vector2 size = wide ? Engine::Vector2{size_.x * along, size_.y * across}
                                      : Engine::Vector2{size_.x * across, size_.y * along};
    GetSceneObject()->GetRectTransform()->SetSizeDelta(size);
    // Full strength while the middle cells go, then fading as the clear runs out to the ends.
    const float fade = t < 0.25f ? 1.0f : 1.0f - (t - 0.25f) / 0.75f;
    if (image_) image_->SetColor({1, 1, 1, fade * fade});
}

}  // namespace Tilvane
