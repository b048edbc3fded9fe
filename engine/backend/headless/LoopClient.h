#pragma once
#include <optional>

namespace Engine {

class Scene;

/// The seam between a back end's frame loop and the application it runs. The back end owns the platform side
/// (a window and its events, or nothing at all) and the pace of the frames; the client owns the scene, the
/// game and the script. A back end's loop is:
///
///     while (!(code = client.BetweenFrames())) {
///         ...gather input into Engine::Input, choose dt...
///         client.RunFrame(dt);
///         ...present client.CurrentScene()...
///     }
///     return *code;
///
/// and it calls RequestQuit() when the platform asks the app to close (the window's close button).
class LoopClient {
public:
    virtual ~LoopClient() = default;

    /// Called before every frame: lets the script act. nullopt means run the next frame; a value ends the
    /// loop with that exit code. It may replace the scene (a scripted restart).
    virtual std::optional<int> BetweenFrames() = 0;
    /// Runs one frame of `dt` seconds of the current scene.
    virtual void RunFrame(double dt) = 0;
    /// The platform wants the app to close: the quit notification goes out and the next BetweenFrames() ends
    /// the loop with 0.
    virtual void RequestQuit() = 0;
    /// The scene being run now; it changes when the app restarts, so ask again after BetweenFrames().
    virtual Scene& CurrentScene() = 0;
};

}  // namespace Engine
