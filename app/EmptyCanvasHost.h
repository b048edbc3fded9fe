#pragma once
#include "app/GameHost.h"

namespace App {

/// Stands in for the game until it exists: an empty canvas ("Canvas", scaled from 1080 × 1920) and nothing
/// else, so the app starts, runs its frames and quits cleanly.
class EmptyCanvasHost : public GameHost {
public:
    std::vector<std::string> ModeNames() const override;
    std::string Build(GameLaunch& launch) override;
};

}  // namespace App
