/*
 * Runs automation scripts against a small UI scene and checks the outcome, the JSON lines they
 * print and the effect on the engine. RunnerHarness supplies the scene and runs the script text,
 * and ButtonScene adds a button whose clicks are counted. One scene can take several scripts in
 * turn, so counters and object states carry over between runs. The preferences store, the clock
 * and the vibration records are shared by the whole process, so the tests using them set them up
 * first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/AutomationCommands.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Vibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/backend/headless/RunnerHarness.h"
#include "tests/engine/prefs/TempFolder.h"

namespace Engine {
namespace {

using Outcome = ScriptRunner::Outcome;
using nlohmann::json;
using Testing::RunnerHarness;

// A button of 300 × 100 whose centre is 100 right of and 200 above the canvas centre: canvas point (640,
// 760).
struct ButtonScene : RunnerHarness {
    SceneObject* panel;
    SceneObject* play;
    Button* button;
    int clicks = 0;
    ButtonScene() {
        panel = ui.scene.CreateObject("Panel", ui.canvasObject, true);
        // Anchors at opposite corners with no size difference stretch the panel over the whole
        // canvas, which is why it is later reported as 1080 × 1920 from the origin.
        panel->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
        panel->GetRectTransform()->SetSizeDelta({0, 0});
        play = ui.AddImage("PlayButton", panel, {100, 200}, {300, 100});
        button = play->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
        SceneObject* label = ui.scene.CreateObject("Label", play, true);
        label->AddComponent<Text>()->SetText("Play");
    }
};

TEST(AutomationCommandsTest, TapAndPressClickTheButtonThroughTheDispatcher) {
    ButtonScene s;
    // The button covers x 490 to 790 and y 710 to 810, so the tap at (100, 100) misses and the
    // count of 2 comes from the first tap and the press.
    EXPECT_EQ(s.Run("tap 640 760\ntap 100 100\npress PlayButton\n"), Outcome::EndOfInput) << s.out.str();
    EXPECT_EQ(s.clicks, 2);
    // The move of 60 stays within the right edge at 790, so the click still counts. The next
    // script releases at y 1500, far below the bottom edge at 810.
    EXPECT_EQ(s.Run("down 640 760\nmove 700 760\nup 700 760\n"), Outcome::EndOfInput);
    EXPECT_EQ(s.clicks, 3) << "released over the same button";
    EXPECT_EQ(s.Run("down 640 760\nup 640 1500\n"), Outcome::EndOfInput);
    EXPECT_EQ(s.clicks, 3) << "released outside it";
}

TEST(AutomationCommandsTest, PressNeedsAnActiveObjectOfThatName) {
    ButtonScene s;
    // It is the parent that is switched off; the button's own flag is untouched, so the command
    // has to look at the whole hierarchy.
    s.panel->SetActive(false);
    EXPECT_EQ(s.Run("press PlayButton\n"), Outcome::Failed);
    EXPECT_EQ(s.LastError(), "line 1: press: no active object is named \"PlayButton\"");
    EXPECT_EQ(s.clicks, 0);
}

TEST(AutomationCommandsTest, InspectReportsTheObjectInCanvasCoordinates) {
    ButtonScene s;
    // The alpha is set on the parent and read back through the child, so the report has to include
    // the groups above an object.
    s.panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    s.button->SetInteractable(false);
    EXPECT_EQ(s.Run("inspect PlayButton\ninspect Panel\n"), Outcome::EndOfInput);
    auto lines = s.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The centre (640, 760) less half the size, 150 and 50, gives the corner (490, 710), with y
    // growing downwards. The whole object is compared, so an extra or missing field fails too.
    EXPECT_EQ(lines[0], json::parse(R"({"name": "PlayButton", "active": true, "activeInHierarchy": true,
        "text": "Play", "alpha": 0.5, "interactable": false,
        "rect": {"x": 490, "y": 710, "width": 300, "height": 100}})"));
    EXPECT_EQ(lines[1]["rect"], json::parse(R"({"x": 0, "y": 0, "width": 1080, "height": 1920})"));
    EXPECT_EQ(lines[1]["text"], "Play") << "the first label below the object";
    EXPECT_EQ(lines[1]["interactable"], true) << "no button: the UI groups decide";

    // Unlike press, inspect still finds an object that is switched off.
    s.play->SetActive(false);
    s.panel->GetComponent<CanvasGroup>()->SetInteractable(false);
    s.button->SetInteractable(true);
    EXPECT_EQ(s.Run("inspect PlayButton\n"), Outcome::EndOfInput);
    auto hidden = s.Lines().back();
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);
    EXPECT_EQ(hidden["interactable"], false) << "the group above overrides the button";
}

TEST(AutomationCommandsTest, InspectPrefersTheActiveOfTwoObjectsWithOneName) {
    ButtonScene s;
    // The inactive twin is created first, so a search that took the first match would report a
    // width of 10.
    SceneObject* hidden = s.ui.AddImage("Twin", nullptr, {0, 0}, {10, 10});
    hidden->SetActive(false);
    s.ui.AddImage("Twin", nullptr, {0, 0}, {20, 20});
    EXPECT_EQ(s.Run("inspect Twin\n"), Outcome::EndOfInput);
    EXPECT_EQ(s.Lines().back()["rect"]["width"], 20);
}

TEST(AutomationCommandsTest, InspectOfAnUnknownNameAnswersNotFoundAndTheRunGoesOn) {
    ButtonScene s;
    // A missing object is an answer here, not a failure as with press, so a script can ask whether
    // something exists and carry on.
    EXPECT_EQ(s.Run("inspect Nobody\ninspect PlayButton\n"), Outcome::EndOfInput) << s.out.str();
    auto lines = s.Lines();
    ASSERT_EQ(lines.size(), 2u) << s.out.str();
    EXPECT_EQ(lines[0], json::parse(R"({"found": false})"));
    EXPECT_EQ(lines[1]["name"], "PlayButton");
}

TEST(AutomationCommandsTest, PrefsCommandsWriteAndReadTheStore) {
    EngineTests::TempFolder folder;
    std::string error;
    auto store = PreferencesStore::Open(folder / "prefs.sqlite3", error);
    ASSERT_TRUE(store) << error;
    // PlayerPrefs is given a plain pointer while the local variable keeps ownership, so it has to
    // be cleared at the end of the test, before the store is destroyed.
    PlayerPrefs::SetStore(store.get());
    RunnerHarness h;
    // Quotes around a value keep its spaces together, while quotes inside an unquoted value stay
    // part of it, so JSON can be written as it is. Deleting a key that does not exist does not
    // stop the script.
    EXPECT_EQ(h.Run("set-pref currentBalance int -25\n"
                    "set-pref currentLang string \"Brazilian Portuguese\"\n"
                    "set-pref gameProgress_Classic string {\"score\":3}\n"
                    "prefs\n"
                    "delete-pref currentLang\n"
                    "delete-pref neverWritten\n"
                    "prefs\n"),
              Outcome::EndOfInput)
        << h.out.str();
    auto lines = h.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              json::parse(R"({"prefs": {"currentBalance": -25, "currentLang": "Brazilian Portuguese",
        "gameProgress_Classic": "{\"score\":3}"}})"));
    EXPECT_EQ(lines[1],
              json::parse(R"({"prefs": {"currentBalance": -25, "gameProgress_Classic": "{\"score\":3}"}})"));
    EXPECT_EQ(PlayerPrefs::GetInt("currentBalance"), -25);
    PlayerPrefs::SetStore(nullptr);
}

TEST(AutomationCommandsTest, PrefsCommandsFailWithoutAStore) {
    // The store is shared by the process, so the test clears it instead of relying on what ran
    // before.
    PlayerPrefs::SetStore(nullptr);
    RunnerHarness h;
    EXPECT_EQ(h.Run("prefs\n"), Outcome::Failed);
    EXPECT_EQ(h.LastError(), "line 1: prefs: no preferences store is open");
}

TEST(AutomationCommandsTest, ClockCommandsMoveThePlatformDateTimeWithoutRunningFrames) {
    // With the real clock still followed, time passing during the test could change the exact
    // strings compared below.
    Clock::SetFollowsRealClock(false);
    RunnerHarness h;
    // 23:59:00 plus 90 seconds is 00:00:30 on the next day, which is 29 February because 2024 is a
    // leap year. The negative step of 86400 seconds then goes back exactly one day.
    EXPECT_EQ(h.Run("clock 2024-02-28T23:59:00\nadvance-clock 90\n"), Outcome::EndOfInput);
    EXPECT_EQ(Clock::Now().ToIso(), "2024-02-29T00:00:30");
    EXPECT_EQ(h.Run("advance-clock -86400\n"), Outcome::EndOfInput);
    EXPECT_EQ(Clock::Now().ToIso(), "2024-02-28T00:00:30");
    EXPECT_EQ(h.frames, 0);
    Clock::SetFollowsRealClock(true);
}

TEST(AutomationCommandsTest, ButtonsListsOnlyTheButtonsATapCouldReachNow) {
    ButtonScene s;
    RecordingAudioOutput sounds;
    AutomationCommands::AddClosingDumpFields(s.dump, s.ui.scene, sounds);
    // Takes a new dump on each call, so every check sees the scene as it stands at that moment.
    auto buttons = [&] {
        EXPECT_EQ(s.Run("dump buttons\n"), Outcome::EndOfInput);
        return s.Lines().back()["buttons"];
    };
    EXPECT_EQ(buttons(), json::array({"PlayButton"}));
    // The cover is 50 × 50 and shares the button's centre, leaving most of the 300 × 100 area
    // free. The button still drops out of the list, because the centre is the point that counts.
    SceneObject* cover = s.ui.AddImage("Cover", nullptr, {100, 200}, {50, 50});
    EXPECT_EQ(buttons(), json::array()) << "covered at its centre";
    cover->SetActive(false);
    EXPECT_EQ(buttons(), json::array({"PlayButton"}));
    s.button->SetInteractable(false);
    EXPECT_EQ(buttons(), json::array());
    s.button->SetInteractable(true);
    s.ui.dispatcher->SetEnabled(false);
    EXPECT_EQ(buttons(), json::array()) << "no tap reaches anything while the dispatcher is off";
}

TEST(AutomationCommandsTest, SoundsAndHapticsReportWhatHappenedSinceTheLastDump) {
    RunnerHarness h;
    RecordingAudioOutput sounds;
    AutomationCommands::AddClosingDumpFields(h.dump, h.ui.scene, sounds);
    // The records outlive a test, so earlier vibrations would otherwise appear in the first dump.
    Vibrator::ClearRecords();
    sounds.PlayOneShot(AudioClip{"shape_place", nullptr}, 0.5f);
    Vibrator::Vibrate(40);
    Vibrator::VibratePattern({0, 20, 30, 20}, {}, -1);
    // Dumping empties both lists, so the second line shows nothing although the calls were made
    // before either dump. A one-shot without an amplitude is reported without that field.
    EXPECT_EQ(h.Run("dump sounds haptics\ndump sounds haptics\n"), Outcome::EndOfInput);
    auto lines = h.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], json::parse(R"({"sounds": [{"name": "shape_place", "volume": 0.5}],
        "haptics": [{"kind": "oneShot", "milliseconds": 40},
                    {"kind": "pattern", "timings": [0, 20, 30, 20], "amplitudes": [], "repeat": -1}]})"));
    EXPECT_EQ(lines[1], json::parse(R"({"sounds": [], "haptics": []})"));
}

// Records what the application and the back button tell it.
class Listener : public Component {
public:
    // Belongs to the test and must be set before a frame or a pause reaches the component, since
    // neither method checks for null.
    std::vector<std::string>* log = nullptr;
    // Asks on every frame, so a back press that lasted longer than one frame would be logged more
    // than once.
    void Update(float) override {
        if (Input::BackPressed()) log->push_back("back");
    }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

TEST(AutomationCommandsTest, BackPauseAndResumeReachTheComponents) {
    RunnerHarness h;
    std::vector<std::string> log;
    h.ui.scene.CreateObject("Listener")->AddComponent<Listener>()->log = &log;
    // Three frames follow the back command, yet the log may hold just one "back".
    EXPECT_EQ(h.Run("frames 1\npause\nresume\nback\nframes 3\n"), Outcome::EndOfInput);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "back"}))
        << "the back button lasts one frame";
}

}  // namespace
}  // namespace Engine
