#pragma once
#include <string>

#include "app/LaunchOptions.h"

namespace Engine {
class LoopClient;
}

namespace App {

/// Runs the app in a window: the window back end opens the window (LaunchOptions::window, or a portrait
/// default), feeds its input and presents frames in real time until `client` ends the loop.
class WindowLauncher {
public:
    /// The loop's exit code; ExitRefused with `error` set when no window can be had.
    static int Run(Engine::LoopClient& client, const LaunchOptions& options, std::string& error);
};

}  // namespace App
