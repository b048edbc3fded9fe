/*
 * Builds a button under two nested canvas groups and checks when a press turns into a click. Taps
 * travel the real path, queued as pointer input and handled while a frame runs, whereas the
 * listener test calls Click directly. Each test builds a fresh Dialog, so the click count starts
 * at zero.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

constexpr Vector2 kCentre{540, 960};

// Window (group) > Frame (group) > OK (button).
struct Dialog {
    Testing::UiScene ui;
    CanvasGroup* window;
    CanvasGroup* frame;
    Button* ok;
    int clicks = 0;
    Dialog() {
        SceneObject* w = ui.AddImage("Window", nullptr, {0, 0}, {600, 600});
        SceneObject* f = ui.scene.CreateObject("Frame", w, true);
        window = w->AddComponent<CanvasGroup>();
        frame = f->AddComponent<CanvasGroup>();
        ok = ui.AddImage("OK", f, {0, 0}, {200, 100})->AddComponent<Button>();
        // The listener keeps this Dialog's address, so a Dialog has to stay where it was
        // constructed for its count to be right.
        ok->AddListener([this] { ++clicks; });
    }
    void Tap() {
        ui.Pointer(PointerAction::Down, kCentre);
        ui.Frame();
        ui.Pointer(PointerAction::Up, kCentre);
        ui.Frame();
    }
};

TEST(ButtonTest, TapClicksOnlyWhenTheButtonAndTheGroupsAboveAreInteractable) {
    struct Case {
        bool button, window, frame, frameIgnoresParents;
        int clicks;
    };
    // With the window off, a frame that ignores its parents still lets the click through (fifth
    // row), but the frame's own flag counts even then (last row).
    const Case cases[] = {
        {true, true, true, false, 1},  {false, true, true, false, 0}, {true, false, true, false, 0},
        {true, true, false, false, 0}, {true, false, true, true, 1},  {true, true, false, true, 0},
    };
    for (const Case& c : cases) {
        Dialog d;
        d.ok->SetInteractable(c.button);
        d.window->SetInteractable(c.window);
        d.frame->SetInteractable(c.frame);
        d.frame->SetIgnoreParentGroups(c.frameIgnoresParents);
        d.Tap();
        EXPECT_EQ(d.clicks, c.clicks) << c.button << c.window << c.frame << c.frameIgnoresParents;
        EXPECT_EQ(d.ok->IsInteractable(), c.clicks == 1);
    }
}

TEST(ButtonTest, PressedWhileHeldAndNotAfterTheDispatcherDropsThePress) {
    Dialog d;
    d.ui.Pointer(PointerAction::Down, kCentre);
    d.ui.Frame();
    EXPECT_TRUE(d.ok->IsPressed());
    // No frame runs before the next check, so the press has to be dropped by the disabling itself.
    d.ui.dispatcher->SetEnabled(false);
    EXPECT_FALSE(d.ok->IsPressed());
    d.ui.Pointer(PointerAction::Up, kCentre);
    d.ui.Frame();
    EXPECT_EQ(d.clicks, 0);
}

TEST(ButtonTest, ListenersAddedOrRemovedDuringAClickTakeEffectNextClick) {
    Dialog d;
    int later = 0;
    int self = 0;
    int selfId = 0;
    // selfId is captured by reference because AddListener returns the id only after the lambda
    // exists. The first click gives self 1 and later 0, the second leaves self at 1 and brings
    // later to 1.
    selfId = d.ok->AddListener([&] {
        d.ok->RemoveListener(selfId);
        d.ok->AddListener([&] { ++later; });
        ++self;
    });
    d.ok->Click();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(later, 0);
    d.ok->Click();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(d.clicks, 2);
    d.ok->GetSceneObject()->SetActive(false);
    d.ok->Click();
    EXPECT_EQ(d.clicks, 2);
}

}  // namespace
}  // namespace Engine
