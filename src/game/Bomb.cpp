/*
 * Counts a bomb down with each placed shape and starts the game's ending at zero. The placement
 * event lowers the number at once, while the text catches up through two chained tweens: shrink,
 * change the text, grow back. Zero is tested only when the second tween ends, so the 0 is on show
 * before the ending starts.
 */
#include "src/game/Bomb.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/game/Block.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeManager.h"
#include "src/tween/ZVTweenExtentions.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void Bomb::OnEnable() {
    shapePlaced_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { GamePlayUI_OnShapePlacedEvent(); });
}

void Bomb::OnDisable() { shapePlaced_.Reset(); }

std::string Bomb::CounterText(int remainCounter) {
    return std::to_string(remainCounter > 0 ? remainCounter : 0);
}

void Bomb::SetCounter(int remainCounter) {
    remainingCounter = remainCounter;
    if (txtCounter) txtCounter->SetText(CounterText(remainingCounter));
    ShowUrgency();
}

void Bomb::ShowUrgency() {
    if (goneOff_) return;
    // A count of 3 is urgent and 4 is not, so setting a higher number turns the alarm off again.
    const bool urgent = IsUrgent(remainingCounter);
    if (alarmRing) alarmRing->SetActive(urgent);
    if (txtCounter) {
        ThemeManager* theme = ThemeManager::Instance();
        txtCounter->SetColor(urgent && theme ? theme->GetThemeColorWithTag("BombUrgentText")
                                             : Engine::Color::White());
    }
}

void Bomb::GoOff() {
    goneOff_ = true;
    if (ringParticle) {
        // Re-enabled, the ring plays its flash again.
        ringParticle->SetActive(false);
        ringParticle->SetActive(true);
    }
    if (txtCounter) txtCounter->SetColor({1, 0.25f, 0.2f, 1});
    ZVTweenExtentions::LocalScale(GetTransform(), Engine::Vector3::One() * 1.3f, 0.18f)
        ->SetEase(UITween::Ease::EaseOut)
        ->SetLoop(-1, UITween::LoopType::PingPong);
}

bool Bomb::IsOnBoard() const {
    // The cell must also name this very bomb: one that has since taken another bomb does not count
    // for the old one.
    Engine::SceneObject* object = GetSceneObject();
    if (!object || object->IsDestroyRequested()) return false;
    Block* cell = object->GetComponentInParent<Block>();
    return cell && cell->isBomb && cell->thisBomb == this;
}

void Bomb::GamePlayUI_OnShapePlacedEvent() {
    // Lowered before the tweens, so a placement made during the animation counts too; the
    // callbacks read the value current when they run. Without a counter text the number still
    // falls, but no tween follows and the zero test is not reached.
    remainingCounter -= 1;
    if (!txtCounter) return;
    Engine::Ref<Bomb> self(this);
    ZVTweenExtentions::LocalScale(txtCounter->GetTransform(), {0, 0, 0}, 0.15f)->OnComplete([self] {
        if (!self || !self->txtCounter) return;
        self->txtCounter->SetText(CounterText(self->remainingCounter));
        self->ShowUrgency();
        if (self->ringParticle) self->ringParticle->SetActive(true);
        ZVTweenExtentions::LocalScale(self->txtCounter->GetTransform(), Engine::Vector3::One(), 0.15f)
            ->OnComplete([self] {
                // A bomb whose cell let go of it during the animation does not end the game, even
                // at 0.
                if (!self || self->remainingCounter > 0 || !self->IsOnBoard()) return;
                GamePlayUI* ui = GamePlayUI::Instance();
                if (!ui) return;
                // Only the bomb that starts the ending goes off; another reaching zero with it waits.
                if (!ui->IsGameEnding()) self->GoOff();
                ui->TryRescueGame(GameOverReason::BOMB_BLAST);
            });
    });
}

}  // namespace Tilvane
