#pragma once

namespace Engine {

/// How the window opens. The size is the window's in screen coordinates; `--window WxH` reads it with
/// PixelSize::Parse.
struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

}  // namespace Engine
