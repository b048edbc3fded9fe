#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Tilvane {

/// One line of the leaderboard view: rank, name and score, with the marks of the player's own line.
class LeaderboardRow : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LeaderboardRow)

    void Show(int rank, const std::string& player, int64_t score, bool own);

    Engine::Ref<Engine::Text> txtRank;
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtScore;
    /// Shown on the player's own line only (its highlight and the "you" mark).
    Engine::Ref<Engine::SceneObject> ownMarker;
};

}  // namespace Tilvane
