/*
 * Feeds hand-built SDL events through one SdlInput and checks the two places its results go.
 * Pointer and back-button input lands in the static Engine::Input, where BeginFrame makes it
 * readable, while overlay, fullscreen, pause and quit wishes are written into the Requests struct
 * passed to Handle. Each test pushes events in the order SDL would send them, then begins a frame
 * or reads the requests. Engine::Input is shared by the whole process, so the fixture clears it on
 * both sides of each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/ui/Input.h"

namespace EngineTests {
namespace {

using Engine::PointerAction;
using Engine::SdlInput;

// Events as SDL delivers them, into the engine's input; the window is not opened, so positions map one to
// one into a picture one pixel high (its y axis flipped).
class WindowInputTest : public ::testing::Test {
protected:
    Engine::SdlWindow window;
    // Built from the window, so it has to stay declared below it: members are constructed in
    // declaration order and destroyed in reverse.
    SdlInput input{window};
    // Handle adds to this without clearing it, which is why F3 and F11 can both be seen after two
    // calls. A test that wants the result of one event resets it first.
    SdlInput::Requests requests;

    void SetUp() override { Engine::Input::Clear(); }
    void TearDown() override { Engine::Input::Clear(); }

    void Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        input.Handle(e, requests);
    }
    // SDL_Event is a union, so only the member that matches the type is filled in. A `which` of 0
    // acts as a real mouse; SDL_TOUCH_MOUSEID marks the events SDL makes up from touches.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which, e.motion.x = x, e.motion.y = y;
        } else {
            e.button.which = which, e.button.button = button, e.button.x = x, e.button.y = y;
        }
        input.Handle(e, requests);
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the pixel positions of the
    // mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        input.Handle(e, requests);
    }
    void Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input.Handle(e, requests);
    }
    // Begins a new frame as a side effect, so call it once, after all the events under test.
    static std::vector<PointerAction> Actions() {
        std::vector<PointerAction> out;
        for (auto& p : Engine::Input::BeginFrame()) out.push_back(p.action);
        return out;
    }
};

TEST_F(WindowInputTest, EscapeAndTheAndroidBackKeyAreTheBackButton) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Key(key);
        // A press shows up in the frame begun after it and lasts for that frame only; the second
        // BeginFrame below must drop it.
        Engine::Input::BeginFrame();
        EXPECT_TRUE(Engine::Input::BackPressed()) << key;
        Engine::Input::BeginFrame();
        EXPECT_FALSE(Engine::Input::BackPressed()) << key;
    }
    Key(SDL_SCANCODE_ESCAPE, true);  // a held key's repeats are not more presses
    Engine::Input::BeginFrame();
    EXPECT_FALSE(Engine::Input::BackPressed());
    Key(SDL_SCANCODE_F3);
    Key(SDL_SCANCODE_F11);
    EXPECT_TRUE(requests.toggleOverlay);
    EXPECT_TRUE(requests.toggleFullscreen);
}

TEST_F(WindowInputTest, TheLeftButtonDrivesThePointerOnlyWhilePressed) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is no pointer event
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 0, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    Mouse(SDL_MOUSEMOTION, 0, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 1);  // a second press while down is ignored
    Mouse(SDL_MOUSEBUTTONUP, 0, 1);
    Mouse(SDL_MOUSEBUTTONUP, 0, 1);
    // Seven events go in and three come out: the hover, the right button, the second press and the
    // second release are dropped.
    auto events = Engine::Input::BeginFrame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].action, PointerAction::Down);
    EXPECT_EQ(events[1].action, PointerAction::Move);
    EXPECT_EQ(events[2].action, PointerAction::Up);
    // In a picture one pixel high the flip is 1 - y, so the press at y 0 reads 1 and the release
    // at y 1 reads 0.
    EXPECT_FLOAT_EQ(events[0].position.y, 1);  // window top is the picture's top: y counts from the bottom
    EXPECT_FLOAT_EQ(events[2].position.y, 0);
}

TEST_F(WindowInputTest, ATouchCountsOnceAndOnlyTheFirstFingerPoints) {
    Finger(SDL_FINGERDOWN, 1, 0, 0);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the touch
    Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);                // a second finger
    Finger(SDL_FINGERMOTION, 2, 0.6f, 0.6f);
    Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);  // the real mouse waits for the finger
    Finger(SDL_FINGERUP, 2, 0.6f, 0.6f);
    Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID);
    // Nine events give three actions, all of them explained by finger 1: its press, its one motion
    // and its lift.
    EXPECT_EQ(Actions(),
              (std::vector<PointerAction>{PointerAction::Down, PointerAction::Move, PointerAction::Up}));
}

TEST_F(WindowInputTest, FocusAndMinimisingPauseOnceAndResumeOnce) {
    std::vector<bool> seen;
    // Resets the requests before each event, so a pause wish is credited to the event that raised
    // it. The field is optional: empty means no change, true means pause and false means resume.
    auto step = [&](SDL_WindowEventID what) {
        requests = {};
        Window(what);
        if (requests.pause) seen.push_back(*requests.pause);
    };
    step(SDL_WINDOWEVENT_FOCUS_LOST);
    step(SDL_WINDOWEVENT_MINIMIZED);     // already paused
    step(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    EXPECT_TRUE(input.Hidden());
    step(SDL_WINDOWEVENT_RESTORED);
    step(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Five events may give just one pause and one resume. Lost focus alone is enough to pause, and
    // regained focus is not enough to resume while the window is minimised.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input.Hidden());

    // Built by hand because the Window helper can only make SDL_WINDOWEVENT events.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit, requests);
    EXPECT_TRUE(requests.quit);
}

}  // namespace
}  // namespace EngineTests
