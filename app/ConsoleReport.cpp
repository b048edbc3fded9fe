#include "app/ConsoleReport.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/Utf8Text.h"

namespace App {

void ConsoleReport::Error(bool headless, const std::string& message) {
    // Messages quote outside words (a command-line argument, a path): their bytes are shown escaped, so a
    // stray byte can neither break the JSON line nor drive the terminal.
    if (headless) {
        nlohmann::ordered_json line{{"error", Engine::Utf8Text::Escaped(message)}};
        std::cout << line.dump() << std::endl;
    } else {
        std::cerr << "tilvane: " << Engine::Utf8Text::Escaped(message, true) << std::endl;
    }
}

void ConsoleReport::Warning(const std::string& message) {
    std::cerr << "tilvane: " << Engine::Utf8Text::Escaped(message, true) << std::endl;
}

}  // namespace App
