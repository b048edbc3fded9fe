#include "app/EmptyCanvasHost.h"
#include "app/GameHost.h"

namespace App {

// The game's own host replaces the stand-in here once the game authors its scene.
std::unique_ptr<GameHost> CreateGameHost() { return std::make_unique<EmptyCanvasHost>(); }

}  // namespace App
