#pragma once
#include "engine/backend/sdl/WindowOptions.h"

namespace Engine {

class LoopClient;

/// The back end with a window: a resizable portrait window drawn with the scene renderer, the frame loop in
/// real time at the target frame rate (vsync where the renderer has it), mouse and touch as pointer events,
/// Escape and the Android back key as the back button, focus loss and minimising as application pause,
/// closing as quit, sound through SDL_mixer. F3 shows frame figures, F11 toggles full screen.
///
/// Setting TILVANE_FRAME_STATS=FILE writes the run's frame-time figures there when it ends.
class SdlBackend {
public:
    /// Runs the client's frames in the window until it ends the loop; its exit code. Without a display (or
    /// without the fonts) it prints one clear message and returns 2.
    static int Run(LoopClient& client, const WindowOptions& options);
};

}  // namespace Engine
