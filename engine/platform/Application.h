#pragma once
#include <functional>
#include <string>

namespace Engine {

/// Application services: frame rate wish, version and identity, device language and system, opening
/// web addresses and moving the app to the background.
class Application {
public:
    /// -1 means the platform's default pace.
    static int TargetFrameRate();
    /// Values <= 0 restore the default; values above 1000 are taken as 1000.
    static void SetTargetFrameRate(int framesPerSecond);

    /// The version text the build was made with.
    static std::string Version();
    /// The package identifier.
    static std::string Identifier();
    /// The device language's English name, from the locale (LC_ALL, LC_MESSAGES, LANG).
    static std::string SystemLanguage();
    /// The system's name and release, e.g. "Linux 6.1.0".
    static std::string OperatingSystem();
    /// Makes OperatingSystem() answer `description` (a device's, for tests); "" restores the system's own.
    static void SetOperatingSystem(const std::string& description);

    /// See Browser::OpenURL.
    static bool OpenURL(const std::string& url);

    /// Asks the back end to move the app to the background (minimise on the desktop); each call is
    /// counted whether or not a handler is installed.
    static void MoveTaskToBack();
    static void SetMoveTaskToBackHandler(std::function<void()> handler);
    static int MoveTaskToBackCount();
    static void ResetMoveTaskToBackCount();

    static constexpr const char* PackageIdentifier = "com.tilvane.game";
};

}  // namespace Engine
