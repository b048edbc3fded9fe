#pragma once
#include "app/GameHost.h"
#include "src/automation/TilvaneGameHost.h"

namespace App {

/// The app's side of the seam for this game: forwards each call to the game's own host.
class TilvaneHost : public GameHost {
public:
    std::vector<std::string> ModeNames() const override;
    std::string Build(GameLaunch& launch) override;
    std::unique_ptr<Engine::LineSource> CreateAutoplay(int games, const std::string& mode) override;

private:
    Tilvane::TilvaneGameHost game_;
};

}  // namespace App
