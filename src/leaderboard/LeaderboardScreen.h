#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/game/GameMode.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

class LeaderboardRow;

/// The local leaderboard's view: a tab per mode, the best scores of the chosen mode with the player's own
/// line marked (and shown below the list when it ranks lower), the signed-in name, sign-out and close. It
/// opens on the mode just reported. The back key closes it; the tabs press with their own animation.
class LeaderboardScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LeaderboardScreen)

    /// Lists the scores of the chosen mode again.
    void Refresh();
    void ShowMode(GameMode mode);
    GameMode ShownMode() const { return shownMode_; }

    void OnClassicTabPressed();
    void OnTimedTabPressed();
    void OnBlastTabPressed();
    void OnAdvanceTabPressed();
    void OnSignOutButtonPressed();
    void OnCloseButtonPressed();

    std::vector<Engine::Ref<LeaderboardRow>> rows;
    /// The player's line when it ranks below the listed ones.
    Engine::Ref<LeaderboardRow> ownRow;
    /// The marks of the chosen tab, on the tabs of Classic, Timed, Blast and Advance in that order.
    std::vector<Engine::Ref<Engine::SceneObject>> tabMarks;
    Engine::Ref<Engine::SceneObject> emptyMessage;
    Engine::Ref<Engine::Text> txtPlayer;

    static constexpr GameMode kModes[] = {GameMode::Classic, GameMode::Timed, GameMode::Blast,
                                          GameMode::Advance};

    void OnEnable() override;
    void Update(float dt) override;

private:
    void Tab(GameMode mode);
    GameMode shownMode_ = GameMode::Classic;
};

}  // namespace Tilvane
