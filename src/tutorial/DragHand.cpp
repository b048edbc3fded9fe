/*
 * Loops the hand's glide from one transform to the other, starting afresh at each enabling.
 */
#include "src/tutorial/DragHand.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane::Tutorial {

using UITween::ZVTweenExtentions;

void DragHand::OnEnable() { StartRoutine(Glide()); }

Engine::Routine DragHand::Glide() {
    // The routine ends with the hand's deactivation.
    while (from && to) {
        GetTransform()->SetPosition(from->Position());
        if (auto* image = GetComponent<Engine::Image>()) {
            image->SetColor({1, 1, 1, 0});
            ZVTweenExtentions::SetAlpha(image, 1, 0.2f);
        }
        ZVTweenExtentions::Position(GetTransform(), to->Position(), kGlideSeconds)
            ->SetEase(UITween::Ease::EaseOut);
        // The wait counts from the start of the glide: 1.0 + 0.6 gives 1.6 seconds a round, so the
        // tween has ended before the hand jumps back.
        co_await Engine::Seconds(kGlideSeconds + kRestSeconds);
    }
}

}  // namespace Tilvane::Tutorial
