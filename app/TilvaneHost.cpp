/*
 * Passes the app's calls on to the game's own host, unpacking a launch into its scene, commands,
 * dump and mode name.
 */
#include "app/TilvaneHost.h"

namespace App {

std::vector<std::string> TilvaneHost::ModeNames() const { return Tilvane::TilvaneGameHost::ModeNames(); }

std::string TilvaneHost::Build(GameLaunch& launch) {
    return game_.Build(launch.scene, launch.commands, launch.dump, launch.options.mode);
}

std::unique_ptr<Engine::LineSource> TilvaneHost::CreateAutoplay(int games, const std::string& mode) {
    return game_.CreateAutoplay(games, mode);
}

}  // namespace App
