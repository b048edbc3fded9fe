/*
 * Checks the input gate, which shuts after an accepted tap and reopens by a timer that runs on
 * simulated time. Its state is held twice, in a static flag and in the dispatcher, and both must
 * change together.
 */
#include <gtest/gtest.h>

#include "src/game/InputManager.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::GameFixture;

struct GateFixture : GameFixture {
    InputManager* gate() { return game.inputManager; }
    // Open and Closed each need both flags to agree, so if the two differ neither is true.
    bool Open() const { return InputManager::isTouchAvailable && dispatcher->Enabled(); }
    bool Closed() const { return !InputManager::isTouchAvailable && !dispatcher->Enabled(); }
};

TEST(InputManagerTest, TheFirstTapOfAFrameClosesTheGateForTheSecond) {
    GateFixture f;
    EXPECT_TRUE(f.gate()->canInput());
    EXPECT_TRUE(f.Closed());
    EXPECT_FALSE(f.gate()->canInput());
    f.Run(0.25);
    EXPECT_TRUE(f.Open());
}

TEST(InputManagerTest, AskingWithoutClosingLeavesTheGateOpen) {
    GateFixture f;
    EXPECT_TRUE(f.gate()->canInput(0.25f, false));
    EXPECT_TRUE(f.Open());
}

TEST(InputManagerTest, ARefusedTapDoesNotRestartTheTimer) {
    GateFixture f;
    f.gate()->canInput();
    f.Run(0.2);
    // Refused at 0.2 s, so its longer delay is ignored and the gate still opens at 0.25 s, before
    // the 0.26 s reached below.
    EXPECT_FALSE(f.gate()->canInput(1.0f));
    f.Run(0.06);
    EXPECT_TRUE(f.Open());
}

TEST(InputManagerTest, TheLastDelayWins) {
    GateFixture f;
    const double start = f.scene.Clock().Time();
    f.gate()->DisableTouchForDelay(2.0f);
    f.Run(0.1);
    f.gate()->DisableTouchForDelay(0.25f);
    while (f.Closed() && f.scene.Clock().Time() - start < 3) f.Frame();
    // 0.1 s plus the new 0.25 s gives 0.35 s, with one frame of tolerance.
    EXPECT_NEAR(f.scene.Clock().Time() - start, 0.35, 1.0 / 60 + 1e-6);
    f.Run(2.0);
    EXPECT_TRUE(f.Open());
}

TEST(InputManagerTest, DisableTouchStaysClosedUnlessAnEarlierTimerReopens) {
    {
        GateFixture f;
        f.gate()->DisableTouch();
        f.Run(3);
        EXPECT_TRUE(f.Closed());
        f.gate()->EnableTouch();
        EXPECT_TRUE(f.Open());
    }
    {
        GateFixture f;
        f.gate()->DisableTouchForDelay(0.5f);
        f.gate()->DisableTouch();
        // DisableTouch does not cancel the 0.5 s timer already running.
        f.Run(0.55);
        EXPECT_TRUE(f.Open());
    }
}

}  // namespace
}  // namespace Tilvane
