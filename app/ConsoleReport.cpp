#include "app/ConsoleReport.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace App {

void ConsoleReport::Error(bool headless, const std::string& message) {
    if (headless) {
        nlohmann::ordered_json line{{"error", message}};
        std::cout << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    } else {
        std::cerr << "tilvane: " << message << std::endl;
    }
}

}  // namespace App
