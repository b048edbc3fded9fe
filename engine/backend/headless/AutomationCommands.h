#pragma once

namespace Engine {

class CommandRegistry;
class DumpRegistry;
class RecordingAudioOutput;
class Scene;

/// The automation commands the engine serves without knowing the game:
///
/// | command | effect |
/// |---|---|
/// | `wait S` | run frames until S seconds of game time have passed (0 ≤ S ≤ MaxWaitSeconds) |
/// | `frames N` | run N frames (0 ≤ N ≤ MaxFrames) |
/// | `down X Y`, `move X Y`, `up X Y` | a pointer event at canvas point (X, Y), origin top left, a frame |
/// | `tap X Y` | down, a frame, up, a frame |
/// | `press NAME` | tap the centre of the active object NAME's layout rectangle |
/// | `back` | the back button, then one frame |
/// | `pause`, `resume` | application pause / resume notifications |
/// | `quit`, `restart` | end the run / launch the app again (carried out by the application) |
/// | `clock ISO`, `advance-clock S` | set / move the platform date-time, running no frames |
/// | `inspect NAME` | SceneInspector::Inspect of the object NAME, or {"found": false} |
/// | `prefs` | {"prefs": {key: value, ...}} of the preferences store |
/// | `set-pref KEY int\|string VALUE`, `delete-pref KEY` | write to the preferences store |
/// | `dump [FIELD...]` | the dump fields (all, or those named); the engine adds `time` (game time) |
/// | `help` | {"commands": [usage, ...]} |
///
/// The handlers hold references to `scene` and `dump`, which must outlive `commands`.
class AutomationCommands {
public:
    static constexpr double MaxWaitSeconds = 3600;
    static constexpr long long MaxFrames = 216000;

    static void Register(CommandRegistry& commands, DumpRegistry& dump, Scene& scene);

    /// The dump fields that close every dump, added after the game's own unless it has defined them:
    /// `buttons` (SceneInspector::ReachableButtons), `sounds` ([{name, volume}] played since the last dump,
    /// from `sounds`) and `haptics` (the vibrator's requests since the last dump: {kind: "oneShot",
    /// milliseconds}, {kind: "pattern", timings, amplitudes, repeat} or {kind: "cancel"}) and `errors` (every
    /// wiring fault of this launch, WiringLog). `scene` and
    /// `sounds` must outlive `dump`.
    static void AddClosingDumpFields(DumpRegistry& dump, const Scene& scene, RecordingAudioOutput& sounds);
};

}  // namespace Engine
