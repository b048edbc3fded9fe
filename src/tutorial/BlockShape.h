#pragma once
#include "src/game/BlockShape.h"

namespace Tilvane::Tutorial {

/// A shape of the tutorial: dragged, previewed and dropped as the game's shapes are, on the tutorial's
/// board; its press always plays the pick effect, its drag hides the pointing hand, and a drop scores
/// nothing and tells the tutorial controller.
class BlockShape : public Tilvane::BlockShape {
public:
    ENGINE_COMPONENT_CLONE(BlockShape)

    PlayContext Context() const override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;

protected:
    void ScoreMove(int /*lines*/, int /*cells*/) override {}
    void NotifyPlaced() override;
};

}  // namespace Tilvane::Tutorial
