#pragma once
#include <memory>

namespace Engine {
class CommandRegistry;
class DumpRegistry;
}  // namespace Engine

namespace Tilvane {

class PlayedSoundsRecorder;

/// The game's part of the automation interface for one launch: the `drag` command and the game's `dump`
/// fields, with the recorder of played sounds those report. Lives as long as the launch's scene; the
/// sounds go back to the output they went to before when it ends.
class GameAutomation {
public:
    GameAutomation(Engine::CommandRegistry& commands, Engine::DumpRegistry& dump);
    ~GameAutomation();
    GameAutomation(const GameAutomation&) = delete;
    GameAutomation& operator=(const GameAutomation&) = delete;

private:
    std::unique_ptr<PlayedSoundsRecorder> sounds_;
};

}  // namespace Tilvane
