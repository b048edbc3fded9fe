/*
 * Answers questions about the app and its system and passes requests on. What can change at run
 * time sits in one state object, created on first use and shared by the setters and getters.
 * Addresses go to Browser, while a move to the background goes to the installed handler, if there
 * is one.
 */
#include "engine/platform/Application.h"

#include <sys/utsname.h>

#include <algorithm>

#include "engine/platform/Browser.h"
#include "engine/platform/SystemLanguage.h"

#ifndef TILVANE_VERSION
#define TILVANE_VERSION "0.0.0"
#endif

namespace Engine {
namespace {

struct ApplicationState {
    int targetFrameRate = -1;
    std::function<void()> moveTaskToBackHandler;
    int moveTaskToBackCount = 0;
    std::string operatingSystem;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates all become -1, so readers have one value to test for the default;
    // 5000 becomes 1000.
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : std::min(framesPerSecond, 1000);
}

std::string Application::Version() { return TILVANE_VERSION; }
std::string Application::Identifier() { return PackageIdentifier; }
std::string Application::SystemLanguage() { return LanguageFromEnvironment(); }

std::string Application::OperatingSystem() {
    // An empty override falls through to uname, which is asked again on every call.
    if (!State().operatingSystem.empty()) return State().operatingSystem;
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

void Application::SetOperatingSystem(const std::string& description) { State().operatingSystem = description; }

bool Application::OpenURL(const std::string& url) { return Browser::OpenURL(url); }

void Application::MoveTaskToBack() {
    ApplicationState& state = State();
    // Counted before the handler runs, so a handler that reads the count finds its own call
    // included.
    ++state.moveTaskToBackCount;
    if (state.moveTaskToBackHandler) state.moveTaskToBackHandler();
}

void Application::SetMoveTaskToBackHandler(std::function<void()> handler) {
    State().moveTaskToBackHandler = std::move(handler);
}
int Application::MoveTaskToBackCount() { return State().moveTaskToBackCount; }
void Application::ResetMoveTaskToBackCount() { State().moveTaskToBackCount = 0; }

}  // namespace Engine
