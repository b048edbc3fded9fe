#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Tilvane {

/// The local leaderboard service's sign-in question: sign in under the local player name, or not now (also
/// the back key's answer).
class LeaderboardSignIn : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(LeaderboardSignIn)

    void OnSignInButtonPressed();
    void OnNotNowButtonPressed();

    Engine::Ref<Engine::Text> txtPlayerName;

    void OnEnable() override;
    void Update(float dt) override;

private:
    void Answer(bool accepted);
};

}  // namespace Tilvane
