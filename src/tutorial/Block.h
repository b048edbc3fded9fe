#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/game/Block.h"

namespace Tilvane::Tutorial {

/// A cell of the tutorial board: a board cell that can also be locked (free, but its hit area off and its
/// background dimmed, so it takes no piece) or open, and that shows a clearing effect once its piece has
/// faded out. It carries no bombs.
class Block : public Tilvane::Block {
public:
    ENGINE_COMPONENT_CLONE(Block)

    /// Free but closed to pieces: no hit area, background at 0.3.
    void Lock();
    /// Open to pieces: hit area on, background at 1.
    void Open();
    /// Free and closed to pieces.
    bool IsLocked() const;

    Engine::Ref<Engine::SceneObject> clearParticle;

    static constexpr float kLockedAlpha = 0.3f;

protected:
    void OnClearFaded() override;

private:
    void SetBackgroundAlpha(float alpha);
};

}  // namespace Tilvane::Tutorial
