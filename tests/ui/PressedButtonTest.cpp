/*
 * Checks how a held button looks by driving the running game with pointer scripts and comparing
 * its graphic's colour before, during and after the press. The fixture finds a button by object
 * name and presses the centre of its inspected rectangle; one test then slides off before lifting,
 * the other lifts on the button. The resting colour has to be read before the press, since both
 * the darkening and the return are measured against it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

class PressedButtonTest : public GameSceneFixture {
protected:
    // Gives null both when no active object has the name and when that object carries no button.
    Engine::Button* ButtonNamed(const std::string& name) {
        Engine::SceneObject* o = scene->FindActiveObject(name);
        return o ? o->GetComponent<Engine::Button>() : nullptr;
    }
    // Alpha is left out, so a button that merely fades does not pass as darker. White gives 3.
    static float Brightness(Engine::Color c) { return c.r + c.g + c.b; }
    /// The pointer down on the centre of the named button.
    void Down(const std::string& name) {
        const Json r = Ask("inspect " + name)["rect"];
        // A rectangle at x 100 with a width of 80 is pressed at 140.
        const double x = r["x"].get<double>() + r["width"].get<double>() / 2;
        const double y = r["y"].get<double>() + r["height"].get<double>() / 2;
        // The pointer stays down afterwards, so the caller has to send the matching up.
        Run("down " + std::to_string(x) + " " + std::to_string(y) + "\nframes 2\n");
    }
};

// Every button a player can reach on the home screen darkens while held and takes its colour back when the
// finger slides off and lifts, without a click.
TEST_F(PressedButtonTest, EveryHomeButtonShowsItsPressAndGivesItBackWhenTheFingerSlidesOff) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 1\n");
    const Json buttons = Dump()["buttons"];
    ASSERT_GE(buttons.size(), 3u);
    // Taken before any press; an unchanged stack later shows that no button opened a window.
    const Json stack = Dump()["screenStack"];
    for (const Json& entry : buttons) {
        const std::string name = entry.get<std::string>();
        SCOPED_TRACE(name);
        Engine::Button* button = ButtonNamed(name);
        ASSERT_TRUE(button);
        auto* graphic = button->GetComponent<Engine::Graphic>();
        ASSERT_TRUE(graphic) << "a button without a graphic shows no press";
        const Engine::Color rest = graphic->GetColor();
        Down(name);
        EXPECT_TRUE(button->ShowsPressed());
        // A white graphic, brightness 3, has to fall below 2.7.
        EXPECT_LT(Brightness(graphic->GetColor()), Brightness(rest) * 0.9f);
        EXPECT_FLOAT_EQ(graphic->GetColor().a, rest.a) << "darker, not fainter";
        // Off the button, into the empty band under the mode buttons, and lifted there.
        Run("move 540 1400\nmove 540 1440\nup 540 1440\nframes 2\n");
        EXPECT_FALSE(button->ShowsPressed());
        // Compared exactly, so the resting colour has to come back without rounding drift.
        EXPECT_EQ(graphic->GetColor(), rest);
        EXPECT_EQ(Dump()["screenStack"], stack) << "no click";
    }
}

TEST_F(PressedButtonTest, APressedPauseButtonDarkensUntilTheClickThatOpensThePauseWindow) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 1\n");
    Engine::Button* pause = ButtonNamed("PauseButton");
    ASSERT_TRUE(pause);
    auto* graphic = pause->GetComponent<Engine::Graphic>();
    const Engine::Color rest = graphic->GetColor();
    Down("PauseButton");
    EXPECT_TRUE(pause->ShowsPressed());
    EXPECT_LT(Brightness(graphic->GetColor()), Brightness(rest));
    const Json r = Ask("inspect PauseButton")["rect"];
    // Lifts 10 units in from the rectangle's corner rather than at the pressed centre: a release
    // elsewhere on the same button still clicks.
    Run("up " + std::to_string(r["x"].get<double>() + 10) + " " + std::to_string(r["y"].get<double>() + 10) +
        "\nwait 0.5\n");
    EXPECT_EQ(graphic->GetColor(), rest);
    EXPECT_EQ(Dump()["screenStack"].back(), "PauseGame") << "released on the button: a click";
}

}  // namespace
}  // namespace Tilvane::Testing
