#pragma once
#include <string>

namespace App {

/// How the app tells the person or the test driving it why it stops: a headless run writes one JSON line
/// {"error": "..."} on standard output (the same channel as the command answers); a window run writes a
/// plain line on standard error.
class ConsoleReport {
public:
    static void Error(bool headless, const std::string& message);
    /// Something went wrong but the run goes on: one plain line on standard error in either back end, so
    /// that a headless run's answers stay one per command.
    static void Warning(const std::string& message);
};

}  // namespace App
