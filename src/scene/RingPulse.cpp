/*
 * Restarts a grow and a fade of equal duration on each activation; the end of the fade switches
 * the object off.
 */
#include "src/scene/RingPulse.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void RingPulse::OnEnable() {
    Engine::Transform* t = GetTransform();
    t->SetLocalScale(Engine::Vector3::One() * startScale);
    ZVTweenExtentions::LocalScale(t, Engine::Vector3::One() * endScale, duration)->SetEase(UITween::Ease::EaseOut);
    if (auto* image = GetComponent<Engine::Image>()) {
        // The previous run ended at alpha 0, so full opacity has to be restored first.
        image->SetColor({1, 1, 1, 1});
        // The callback holds a Ref and tests it, since the object may be gone by the time the fade
        // ends.
        Engine::Ref<Engine::SceneObject> object(GetSceneObject());
        ZVTweenExtentions::SetAlpha(image, 0, duration)->OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

}  // namespace Tilvane
