/*
 * Keeps one board cell's state and shows it through a background image, a piece image and
 * sometimes a bomb. Placing and clearing change the state at once, while the tweens run on
 * afterwards, so a cell can be filled again before its last clearing has finished. A preview
 * changes isFilled but leaves isAvailable alone, and Reset uses that difference to undo it.
 */
#include "src/game/Block.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/Bomb.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/themes/ThemeManager.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/utils/ColorUtils.h"

namespace Tilvane {

using UITween::ZVTweenExtentions;

void Block::Awake() {
    if (!thisCollider) thisCollider = GetComponent<Engine::BoxCollider2D>();
}

void Block::SetBlockLocation(int rowIndex, int columnIndex) {
    _rowId = rowIndex;
    _columnId = columnIndex;
}

void Block::NoteAvailability(bool available) {
    // Compared before the assignment, so the version rises only on a real change; setting the same
    // value twice counts once.
    if (isAvailable != available) ++availabilityVersion_;
    isAvailable = available;
}

void Block::SetAvailable(bool available) {
    NoteAvailability(available);
    // The collider follows availability, so a taken cell has it switched off.
    if (thisCollider) thisCollider->SetEnabled(available);
}

Engine::Image* Block::Background() const { return GetComponent<Engine::Image>(); }

void Block::Highlight(const Engine::Sprite* sprite) {
    if (blockImage) {
        // A preview over a cell still playing its clearing shows at once, not shrinking away.
        StopPieceAnimation();
        blockImage->SetSprite(sprite);
        blockImage->SetEnabled(true);
        blockImage->SetColor(Utils::ColorUtils::WithNewA(blockImage->GetColor(), 1));
    }
    isFilled = true;
}

void Block::ShowAsLanding() {
    // Highlight sets the alpha back to 1, so this has to come after it.
    if (blockImage && isAvailable)
        blockImage->SetColor(Utils::ColorUtils::WithNewA(blockImage->GetColor(), kLandingAlpha));
}

void Block::Reset() {
    if (isAvailable) {
        if (blockImage) blockImage->SetEnabled(false);
        isFilled = false;
    } else if (isBomb) {
        // A bomb goes only on a free cell, so no piece lies under it: showing `defaultSprite` would bring
        // back a piece cleared long ago, or a blank square when the cell never held one.
        if (blockImage) blockImage->SetEnabled(false);
        isFilled = true;
    } else {
        if (blockImage) {
            // A preview may have changed the sprite of an occupied cell; defaultSprite is the one
            // PlaceBlock stored.
            blockImage->SetSprite(defaultSprite);
            blockImage->SetColor(Utils::ColorUtils::WithNewA(blockImage->GetColor(), 1));
        }
        isFilled = true;
    }
}

void Block::PlaceBlock(const Engine::Sprite* sprite, const std::string& spriteTag) {
    SetAvailable(false);
    if (blockImage) {
        // The clearing's callbacks empty the sprite and disable the image, so they have to be
        // stopped before the new piece is shown.
        StopPieceAnimation();
        blockImage->SetEnabled(true);
        blockImage->SetSprite(sprite);
        blockImage->SetColor(Utils::ColorUtils::WithNewA(blockImage->GetColor(), 1));
    }
    isFilled = true;
    assignedSpriteTag = spriteTag;
    defaultSprite = sprite;
}

void Block::PlaceBlock(const std::string& spriteTag) {
    ThemeManager* theme = ThemeManager::Instance();
    PlaceBlock(theme ? theme->GetBlockSpriteWithTag(spriteTag) : nullptr, spriteTag);
}

// The caller must have checked blockImage. Tweens stopped halfway leave the piece shrunken and
// turned, so scale and rotation are put back; if none was running, they are left alone.
void Block::StopPieceAnimation() {
    Engine::SceneObject* piece = blockImage->GetSceneObject();
    if (!UITween::ZVTweenExtentions::StopAll(piece)) return;
    piece->GetTransform()->SetLocalScale(Engine::Vector3::One());
    piece->GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

// The piece fades and is disabled at 0.3 s, and its scale returns to 1 at 0.35 s, when it can no
// longer be seen. The background vanishes at once and comes back between 0.3 and 0.65 s. The
// references are checked in the callbacks because the objects may be gone by then.
void Block::Clear() {
    Engine::Image* background = Background();
    if (background) background->SetColor({1, 1, 1, 0});
    if (auto* feedback = UIFeedback::Instance()) feedback->PlayHapticLight();

    if (blockImage) {
        Engine::Ref<Engine::Image> piece = blockImage;
        Engine::Transform* pieceTransform = piece->GetTransform();
        ZVTweenExtentions::LocalScale(pieceTransform, {0, 0, 0}, 0.35f)->OnComplete([piece] {
            if (!piece) return;
            piece->GetTransform()->SetLocalScale(Engine::Vector3::One());
            piece->SetSprite(nullptr);
        });
        ZVTweenExtentions::LocalRotationToZ(pieceTransform, 90, 0.2f)->OnComplete([piece] {
            if (piece) piece->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        });
    }
    if (background) ZVTweenExtentions::SetAlpha(background, 1, 0.35f)->SetDelay(0.3f);
    if (blockImage) {
        Engine::Ref<Engine::Image> piece = blockImage;
        Engine::Ref<Block> self(this);
        ZVTweenExtentions::SetAlpha(blockImage.Get(), 0.5f, 0.3f)->OnComplete([piece, self] {
            if (piece) piece->SetEnabled(false);
            if (self) self->OnClearFaded();
        });
    }

    // From here the cell is free for the game, although the tweens above have only begun.
    isFilled = false;
    SetAvailable(true);
    assignedSpriteTag = defaultSpriteTag;
    if (isBomb) {
        isBomb = false;
        ClearBomb();
    }
}

// Without a template or a piece image it returns before anything has changed.
void Block::PlaceBomb(int remainCounter) {
    GamePlay* gamePlay = GamePlay::Instance();
    if (!gamePlay || !gamePlay->bombTemplate || !blockImage) return;
    Engine::SceneObject* copy = GetSceneObject()->GetScene()->Instantiate(*gamePlay->bombTemplate);
    if (thisCollider) thisCollider->SetEnabled(false);
    // The bomb hangs under the piece image, which is where ClearBomb looks for a child.
    copy->SetParent(blockImage->GetSceneObject(), false);
    copy->GetTransform()->SetLocalScale({0, 0, 0});
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    thisBomb = copy->GetComponent<Bomb>();
    if (thisBomb) thisBomb->SetCounter(remainCounter);
    // Activated only after the counter and the zero scale are set, so it first appears at its
    // start state and grows in 0.25 s.
    copy->SetActive(true);
    ZVTweenExtentions::LocalScale(copy->GetTransform(), Engine::Vector3::One(), 0.25f);
    isFilled = true;
    // Together with the collider switched off above, this does the same as SetAvailable(false).
    NoteAvailability(false);
    isBomb = true;
}

// It removes only the bomb object; the callers reset isBomb and the cell's availability
// themselves.
void Block::ClearBomb() {
    if (!blockImage || blockImage->GetSceneObject()->ChildCount() == 0) return;
    if (auto* feedback = UIFeedback::Instance()) feedback->PlayHapticHeavy();
    Engine::Ref<Bomb> bomb = thisBomb;
    if (!bomb) return;
    Engine::Ref<Block> self(this);
    // A bomb that went off pulses for ever; its shrink must not fight that.
    ZVTweenExtentions::StopAll(bomb->GetSceneObject());
    ZVTweenExtentions::LocalScale(bomb->GetTransform(), {0, 0, 0}, 0.25f)->OnComplete([bomb, self] {
        if (!bomb) return;
        bomb->GetSceneObject()->GetScene()->Destroy(bomb->GetSceneObject());
        // A bomb placed on the cell meanwhile stays its bomb.
        if (self && self->thisBomb == bomb) self->thisBomb = nullptr;
    });
}

// Frees the cell without the clearing tweens of Clear; only the bomb shrinks away.
void Block::ClearBombExplicitly() {
    isFilled = false;
    SetAvailable(true);
    isBomb = false;
    assignedSpriteTag = defaultSpriteTag;
    ClearBomb();
}

int Block::GetRemainingCounter() const {
    // thisBomb stays set until its shrink ends, so for those 0.25 s after a clearing the old
    // bomb's counter is still returned. With no bomb the value is the one for a new bomb, or 9
    // without the game UI.
    if (thisBomb) return thisBomb->remainingCounter;
    GamePlayUI* ui = GamePlayUI::Instance();
    return ui ? ui->blastModeCounter() : 9;
}

}  // namespace Tilvane
