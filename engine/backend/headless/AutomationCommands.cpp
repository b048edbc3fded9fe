/*
 * Registers the text commands with which a script drives the engine: time, pointer input,
 * application events, state queries and preferences. A handler reads its arguments from the
 * ScriptCommand, acts, and returns a CommandResult that carries an answer, the frames or seconds
 * to run, or the end of the run; bad arguments and failed requests are thrown as CommandError.
 * Dump fields are callbacks too, evaluated when a dump is built. Handlers and fields hold
 * references to the scene, registries and sound recorder, which therefore have to outlive them.
 */
#include "engine/backend/headless/AutomationCommands.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/Scene.h"
#include "engine/core/WiringLog.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Vibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Far enough off the canvas for any test of a pointer outside it, near enough to stay exact as a float.
constexpr double kCanvasCoordinateLimit = 100000;

// Takes two consecutive arguments, starting at index first. The limit is tested on the doubles,
// before narrowing to float could lose precision.
Vector2 CanvasPoint(const ScriptCommand& c, size_t first) {
    double x = c.Number(first, "X"), y = c.Number(first + 1, "Y");
    if (std::abs(x) > kCanvasCoordinateLimit || std::abs(y) > kCanvasCoordinateLimit)
        throw CommandError::Argument("the point is too far outside the canvas");
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The point is converted to screen coordinates at the moment of the call, so a canvas has to exist
// then. The event is only queued; callers ask for a frame in which it can be handled.
void QueuePointerAt(PointerAction action, Vector2 canvasPoint) {
    Canvas* canvas = Canvas::Main();
    if (!canvas) throw CommandError("there is no canvas to place the pointer on");
    Input::QueuePointer(action, canvas->CanvasTopLeftToScreen(canvasPoint));
}

CommandResult PointerThenFrame(PointerAction action, Vector2 canvasPoint) {
    QueuePointerAt(action, canvasPoint);
    return CommandResult().ThenFrames(1);
}

// Press and release fall in separate frames: down, one frame, up, one more frame. The point is
// captured by value because the second half runs after this function has returned, and it is
// converted again then, against whatever canvas is current.
CommandResult Tap(Vector2 canvasPoint) {
    QueuePointerAt(PointerAction::Down, canvasPoint);
    return CommandResult().ThenFrames(1).Then([canvasPoint] {
        // The canvas may have gone in that frame; the release still has to reach the pressed element.
        try {
            return PointerThenFrame(PointerAction::Up, canvasPoint);
        } catch (const CommandError& e) {
            // This runs after the command's handler has returned, so the fault is handed back as a
            // result. The "tap: " prefix also appears for "press", which ends in this function
            // too.
            return CommandResult::Failure(std::string("tap: ") + e.what());
        }
    });
}

// Looks the store up on each call and throws when there is none, so handlers can use the reference
// without a null check.
PreferencesStore& Store() {
    PreferencesStore* store = PlayerPrefs::Store();
    if (!store) throw CommandError("no preferences store is open");
    return *store;
}

// The handlers that change a preference call this before Store(), so an empty key is reported as
// such even when no store is open.
const std::string& PrefKey(const ScriptCommand& c) {
    const std::string& key = c.Text(0);
    if (key.empty()) throw CommandError::Argument("KEY must not be empty");
    return key;
}

void RegisterTime(CommandRegistry& commands) {
    // Zero is accepted; the upper bound keeps one command from holding up the run for long.
    commands.Register("wait", "S", [](const ScriptCommand& c) {
        double s = c.Number(0, "S");
        if (s < 0 || s > AutomationCommands::MaxWaitSeconds)
            throw CommandError::Argument("S must be between 0 and " +
                                         std::to_string(int(AutomationCommands::MaxWaitSeconds)));
        return CommandResult().ThenSeconds(s);
    });
    commands.Register("frames", "N", [](const ScriptCommand& c) {
        return CommandResult().ThenFrames(c.Integer(0, "N", 0, AutomationCommands::MaxFrames));
    });
    // Sets the date-time clock, which is separate from the scene time reported by the "time" dump
    // field. No frame is requested, so a script that wants the scene to react has to run some
    // afterwards.
    commands.Register("clock", "ISO", [](const ScriptCommand& c) {
        auto when = DateTime::ParseIso(c.Text(0));
        if (!when)
            throw CommandError::Argument("ISO must be a date-time YYYY-MM-DDTHH:MM:SS, not \"" + c.Text(0) +
                                         "\"");
        Clock::Set(*when);
        return CommandResult();
    });
    commands.Register("advance-clock", "S", [](const ScriptCommand& c) {
        Clock::Advance(c.Number(0, "S"));
        return CommandResult();
    });
}

void RegisterPointer(CommandRegistry& commands, Scene& scene) {
    // "down", "move" and "up" each request one frame, so a drag is written as one "down", any
    // number of "move" and a final "up", and takes as many frames as it has commands.
    commands.Register("down", "X Y", [](const ScriptCommand& c) {
        return PointerThenFrame(PointerAction::Down, CanvasPoint(c, 0));
    });
    commands.Register("move", "X Y", [](const ScriptCommand& c) {
        return PointerThenFrame(PointerAction::Move, CanvasPoint(c, 0));
    });
    commands.Register("up", "X Y", [](const ScriptCommand& c) {
        return PointerThenFrame(PointerAction::Up, CanvasPoint(c, 0));
    });
    commands.Register("tap", "X Y", [](const ScriptCommand& c) { return Tap(CanvasPoint(c, 0)); });
    // The object is not called directly: its centre is tapped, so the press takes the same pointer
    // path as "tap". The centre is worked out once, and the release goes to that same point even
    // if the object moves during the frame in between.
    commands.Register("press", "NAME", [&scene](const ScriptCommand& c) {
        SceneObject* target = SceneInspector::FindActiveByName(scene, c.Text(0));
        if (!target) throw CommandError("no active object is named \"" + c.Text(0) + "\"");
        auto rect = SceneInspector::CanvasRect(*target);
        if (!rect) throw CommandError("\"" + c.Text(0) + "\" has no layout rectangle on a canvas");
        return Tap(rect->Center());
    });
    commands.Register("back", "", [](const ScriptCommand&) {
        Input::QueueBack();
        return CommandResult().ThenFrames(1);
    });
}

void RegisterApplication(CommandRegistry& commands, Scene& scene) {
    // The scene is told at once, inside the handler, and no frame is requested.
    commands.Register("pause", "", [&scene](const ScriptCommand&) {
        scene.SendApplicationPause(true);
        return CommandResult();
    });
    commands.Register("resume", "", [&scene](const ScriptCommand&) {
        scene.SendApplicationPause(false);
        return CommandResult();
    });
    // "quit" and "restart" stop nothing themselves; they return a result that differs only in its
    // End value, and whoever runs the commands acts on it.
    commands.Register("quit", "",
                      [](const ScriptCommand&) { return CommandResult::EndRun(CommandResult::End::Quit); });
    commands.Register("restart", "", [](const ScriptCommand&) {
        return CommandResult::EndRun(CommandResult::End::Restart);
    });
}

void RegisterState(CommandRegistry& commands, DumpRegistry& dump, Scene& scene) {
    commands.Register("inspect", "NAME", [&scene](const ScriptCommand& c) {
        SceneObject* object = SceneInspector::FindByName(scene, c.Text(0));
        // A test may ask whether something exists yet; that is an answer, not a fault of the script.
        if (!object) return CommandResult::Answer(Json{{"found", false}});
        return CommandResult::Answer(SceneInspector::Inspect(*object));
    });
    // Added here and not with the closing fields, so a dump can report the time even when those
    // were never added. The callback reads the scene when the dump is built, not at registration.
    dump.Add("time", [&scene] { return Json(SceneInspector::Rounded(scene.Clock().Time(), 6)); });
    commands.Register("dump", "[FIELD...]", [&dump](const ScriptCommand& c) {
        // Without arguments the whole dump is built. With names, an empty result means the request
        // failed and error holds the reason, which is reported as a bad argument.
        if (c.Count() == 0) return CommandResult::Answer(dump.Build());
        std::string error;
        auto fields = dump.Build(c.Args(), error);
        if (!fields) throw CommandError::Argument(error);
        return CommandResult::Answer(std::move(*fields));
    });
    // The registry is read when the command runs, so the list includes commands registered after
    // this one.
    commands.Register("help", "", [&commands](const ScriptCommand&) {
        Json usages = Json::array();
        for (const auto& name : commands.Names()) usages.push_back(commands.Usage(name));
        return CommandResult::Answer(Json{{"commands", usages}});
    });
}

void RegisterPrefs(CommandRegistry& commands) {
    commands.Register("prefs", "", [](const ScriptCommand&) {
        Json values = Json::object();
        // The stored type survives in the answer: an integer 5 appears as 5, a string "5" as "5".
        for (const auto& e : Store().All()) values[e.key] = e.isInt ? Json(e.intValue) : Json(e.stringValue);
        return CommandResult::Answer(Json{{"prefs", values}});
    });
    commands.Register("set-pref", "KEY int|string VALUE", [](const ScriptCommand& c) {
        const std::string& key = PrefKey(c);
        const std::string& type = c.Text(1);
        PreferencesStore& store = Store();
        bool written;
        // The limits passed to Integer are those of a 32-bit integer, so the cast to int loses
        // nothing. Both setters report through written, which lets one check below cover them.
        if (type == "int")
            written =
                store.SetInt(key, static_cast<int>(c.Integer(2, "VALUE", std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max())));
        else if (type == "string")
            written = store.SetString(key, c.Text(2));
        else
            throw CommandError::Argument("the type must be int or string, not \"" + type + "\"");
        if (!written) throw CommandError(store.LastError());
        return CommandResult();
    });
    commands.Register("delete-pref", "KEY", [](const ScriptCommand& c) {
        const std::string& key = PrefKey(c);
        PreferencesStore& store = Store();
        if (!store.DeleteKey(key)) throw CommandError(store.LastError());
        return CommandResult();
    });
}

// Each kind writes only the fields that mean something for it, so a reader should look at "kind"
// first.
Json HapticJson(const VibrationRecord& r) {
    Json j;
    switch (r.kind) {
        case VibrationRecord::Kind::OneShot:
            j = Json{{"kind", "oneShot"}, {"milliseconds", r.milliseconds}};
            // Left out when it is the default, so a one-shot without "amplitude" in the dump used
            // the default strength.
            if (r.amplitude != Vibrator::DefaultAmplitude) j["amplitude"] = r.amplitude;
            break;
        case VibrationRecord::Kind::Pattern:
            j = Json{{"kind", "pattern"}, {"timings", r.timings}, {"amplitudes", r.amplitudes}, {"repeat", r.repeat}};
            break;
        case VibrationRecord::Kind::Cancel:
            j = Json{{"kind", "cancel"}};
            break;
    }
    // Requests that came through the Android bridge name the call (and the effect's factory) that made them.
    if (!r.call.empty()) j["call"] = r.call;
    if (!r.effect.empty()) j["effect"] = r.effect;
    return j;
}

}  // namespace

// Kept apart from Register because these fields need the sound recorder, which no command uses.
void AutomationCommands::AddClosingDumpFields(DumpRegistry& dump, const Scene& scene,
                                              RecordingAudioOutput& sounds) {
    dump.Add("buttons", [&scene] { return Json(SceneInspector::ReachableButtons(scene)); });
    dump.Add("sounds", [&sounds] {
        Json played = Json::array();
        // Rounding removes float noise: 0.8 held as a float would otherwise show as
        // 0.800000011920929.
        for (const auto& p : sounds.Take())
            played.push_back(Json{{"name", p.name}, {"volume", SceneInspector::Rounded(p.volume, 4)}});
        return played;
    });
    // The records are copied into the answer before being cleared, so each dump reports the
    // requests made since the one before, and a second dump straight after the first shows an
    // empty list. They belong to Vibrator as a whole, not to a scene.
    dump.Add("haptics", [] {
        Json requests = Json::array();
        for (const auto& r : Vibrator::Records()) requests.push_back(HapticJson(r));
        Vibrator::ClearRecords();
        return requests;
    });
    // Unlike the haptics field, this one makes no call to clear what it reports.
    dump.Add("errors", [] { return Json(WiringLog::Faults()); });
}

// The time and preference groups take no scene because they work on global state, through Clock
// and PlayerPrefs. Only the state group needs the dump registry, both to add a field and to answer
// "dump".
void AutomationCommands::Register(CommandRegistry& commands, DumpRegistry& dump, Scene& scene) {
    RegisterTime(commands);
    RegisterPointer(commands, scene);
    RegisterApplication(commands, scene);
    RegisterState(commands, dump, scene);
    RegisterPrefs(commands);
}

}  // namespace Engine
