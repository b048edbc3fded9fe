#pragma once

namespace Engine {
class CommandRegistry;
class DumpRegistry;
class LocalAdNetwork;
}  // namespace Engine

namespace Tilvane {

/// The automation's say over the local ad network: `ad reward` plays the rewarded video on show to its end
/// (it pays), `ad close` closes the ad on show (a video closed so pays nothing; a house ad only after its
/// countdown), `ad available yes|no` decides whether the network has ads ready. Each is a script error when
/// there is nothing to act on. The `ad` dump field tells what shows: {"showing": "houseAd" | "rewardedVideo"
/// | null, "secondsLeft": S, "available": B}.
class AdCommand {
public:
    static void Register(Engine::CommandRegistry& commands, Engine::DumpRegistry& dump,
                         Engine::LocalAdNetwork& ads);
};

}  // namespace Tilvane
