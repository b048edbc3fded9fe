/*
 * Registers the game's command and dump fields, and owns the sound recorder.
 */
#include "src/automation/GameAutomation.h"

#include "src/automation/DragCommand.h"
#include "src/automation/GameStateDump.h"
#include "src/automation/PlayedSoundsRecorder.h"

namespace Tilvane {

GameAutomation::GameAutomation(Engine::CommandRegistry& commands, Engine::DumpRegistry& dump)
    : sounds_(std::make_unique<PlayedSoundsRecorder>()) {
    DragCommand::Register(commands);
    GameStateDump::Register(dump, *sounds_);
}

// Defined here because deleting the recorder needs its complete type, which the header only
// declares.
GameAutomation::~GameAutomation() = default;

}  // namespace Tilvane
