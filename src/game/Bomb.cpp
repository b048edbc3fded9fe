#include "src/game/Bomb.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/game/Block.h"
#include "src/game/GamePlayUI.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void Bomb::OnEnable() {
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
}

void Bomb::OnDisable() { shapePlaced_.Reset(); }

void Bomb::SetCounter(int remainCounter) {
    remainingCounter = remainCounter;
    if (txtCounter) txtCounter->SetText(std::to_string(remainingCounter));
}

bool Bomb::IsOnBoard() const {
    Engine::SceneObject* object = GetSceneObject();
    if (!object || object->IsDestroyRequested()) return false;
    Block* cell = object->GetComponentInParent<Block>();
    return cell && cell->isBomb && cell->thisBomb == this;
}

void Bomb::GamePlayUI_OnShapePlacedEvent() {
    remainingCounter -= 1;
    if (!txtCounter) return;
    Engine::Ref<Bomb> self(this);
    ZVTweenExtentions::LocalScale(txtCounter->GetTransform(), {0, 0, 0}, 0.15f)->OnComplete([self] {
        if (!self || !self->txtCounter) return;
        self->txtCounter->SetText(std::to_string(self->remainingCounter));
        if (self->ringParticle) self->ringParticle->SetActive(true);
        ZVTweenExtentions::LocalScale(self->txtCounter->GetTransform(), Engine::Vector3::One(), 0.15f)
            ->OnComplete([self] {
                if (!self || self->remainingCounter > 0 || !self->IsOnBoard()) return;
                if (GamePlayUI* ui = GamePlayUI::Instance()) ui->TryRescueGame(GameOverReason::BOMB_BLAST);
            });
    });
}

}  // namespace Tilvane
