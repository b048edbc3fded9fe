/*
 * Ties the app to its game: each call makes a fresh TilvaneHost.
 */
#include "app/GameHost.h"
#include "app/TilvaneHost.h"

namespace App {

std::unique_ptr<GameHost> CreateGameHost() { return std::make_unique<TilvaneHost>(); }

}  // namespace App
