#include "app/WindowLauncher.h"

#include "app/TilvaneApp.h"

namespace App {

int WindowLauncher::Run(Engine::LoopClient& client, const LaunchOptions& options, std::string& error) {
    (void)client, (void)options;
    // The window back end plugs in here.
    error = "this build has no window back end yet; run with --headless";
    return TilvaneApp::ExitRefused;
}

}  // namespace App
