/*
 * Plays one pulse each time the object is enabled: the scale grows from 0.7 to 1.4 while the alpha
 * falls from 1 to 0, both over the same 0.4 s.
 */
#include "src/game/BombRingEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void BombRingEffect::OnEnable() {
    Engine::Transform* t = GetTransform();
    t->SetLocalScale(Engine::Vector3::One() * 0.7f);
    if (auto* image = GetComponent<Engine::Image>()) {
        image->SetColor({1, 1, 1, 1});
        ZVTweenExtentions::SetAlpha(image, 0, kSeconds);
    }
    Engine::Ref<Engine::SceneObject> self(GetSceneObject());
    ZVTweenExtentions::LocalScale(t, Engine::Vector3::One() * 1.4f, kSeconds)
        ->SetEase(UITween::Ease::EaseOut)
        ->OnComplete([self] {
            // Hiding the object lets the next SetActive(true) run OnEnable and pulse again.
            if (self) self->SetActive(false);
        });
}

}  // namespace Tilvane
