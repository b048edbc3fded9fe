#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/AutomationCommands.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/ScriptRunner.h"
#include "engine/backend/headless/TextLineSource.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine::Testing {

/// The game's kind of scene with the engine's automation commands, driven as the headless back end drives
/// them: whenever the runner asks for a frame, one frame of 1/60 s runs.
struct RunnerHarness {
    UiScene ui;
    CommandRegistry commands;
    DumpRegistry dump;
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
    int frames = 0;

    RunnerHarness() { AutomationCommands::Register(commands, dump, ui.scene); }

    /// Runs a whole script; the outcome that ended it.
    ScriptRunner::Outcome Run(const std::string& script) {
        runner = std::make_unique<ScriptRunner>(std::make_unique<TextLineSource>(script), out, true);
        runner->Attach(commands, ui.scene);
        return Drive();
    }
    ScriptRunner::Outcome Drive() {
        for (;;) {
            auto outcome = runner->Step();
            if (outcome != ScriptRunner::Outcome::RunFrame) return outcome;
            ui.Frame();
            ++frames;
        }
    }
    /// The answers written so far, one JSON value per line.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::string LastError() const {
        auto lines = Lines();
        return lines.empty() || !lines.back().contains("error") ? ""
                                                                : lines.back()["error"].get<std::string>();
    }
};

}  // namespace Engine::Testing
