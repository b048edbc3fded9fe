#pragma once

namespace Engine {

class CommandRegistry;
class Scene;

/// The automation command `screenshot FILE [WIDTHxHEIGHT]`: the current frame as a PNG file, drawn as the
/// window shows it — at the window's size in a window run, at the Screen's size in a headless run, or at
/// the size given. Answers {"screenshot": FILE, "width": W, "height": H}.
class ScreenshotCommand {
public:
    /// `scene` must outlive `commands`.
    static void Register(CommandRegistry& commands, const Scene& scene);
    /// The size of the picture a window shows (0 × 0: none, use the Screen's size). The window sets it.
    static void SetOutputSize(int width, int height);
};

}  // namespace Engine
