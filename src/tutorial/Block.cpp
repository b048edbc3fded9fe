/*
 * Locks and opens a tutorial cell by switching its collider and dimming its background together.
 */
#include "src/tutorial/Block.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace Tilvane::Tutorial {

void Block::SetBackgroundAlpha(float alpha) {
    if (Engine::Image* background = Background()) background->SetColor({1, 1, 1, alpha});
}

void Block::Lock() {
    if (thisCollider) thisCollider->SetEnabled(false);
    SetBackgroundAlpha(kLockedAlpha);
}

void Block::Open() {
    if (thisCollider) thisCollider->SetEnabled(true);
    SetBackgroundAlpha(1);
}

// An occupied cell is never locked, even with its collider off, and neither is a cell without a
// collider.
bool Block::IsLocked() const { return isAvailable && thisCollider && !thisCollider->Enabled(); }

void Block::OnClearFaded() {
    if (clearParticle) clearParticle->SetActive(true);
}

}  // namespace Tilvane::Tutorial
