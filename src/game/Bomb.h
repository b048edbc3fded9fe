#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The counter of a bomb on a cell: counts down with every placed shape and ends the game at zero while
/// it is still on the board.
class Bomb : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Bomb)

    /// Sets the counter and shows it.
    void SetCounter(int remainCounter);
    /// One count-down, run for every placed shape while the bomb is enabled.
    void GamePlayUI_OnShapePlacedEvent();
    /// Still on the board: its cell carries it as its bomb.
    bool IsOnBoard() const;
    /// The bomb that ends the game: it flashes its ring and pulses, red, until the board goes.
    void GoOff();
    /// The counter as shown: never below 0, also after placements that come once it has gone off.
    static std::string CounterText(int remainCounter);
    /// Few enough moves left to warn: the counter turns the theme's urgent colour and the alarm ring beats.
    static bool IsUrgent(int remainCounter) { return remainCounter <= kUrgentMoves; }

    /// Moves left from which a bomb warns.
    static constexpr int kUrgentMoves = 3;

    Engine::Ref<Engine::Text> txtCounter;
    Engine::Ref<Engine::SceneObject> ringParticle;
    /// Shown while the bomb is urgent (optional).
    Engine::Ref<Engine::SceneObject> alarmRing;
    int remainingCounter = 9;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The counter's colour and the alarm for the counter shown now.
    void ShowUrgency();
    Engine::Subscription shapePlaced_;
    /// Gone off: its own red stays, whatever placements still come.
    bool goneOff_ = false;
};

}  // namespace Tilvane
