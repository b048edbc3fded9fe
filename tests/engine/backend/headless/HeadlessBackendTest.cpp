/*
 * Drives the headless loop with a small client and checks the simulated clock against the frames
 * that ran. The loop asks the client between frames whether to stop, and otherwise hands it a
 * fixed step, which the client records and passes on to its scene.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/LoopClient.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"

namespace Engine {
namespace {

// Ends the loop with a code after a number of frames, noting the steps it was given.
class CountingClient : public LoopClient {
public:
    explicit CountingClient(int frames) : framesLeft_(frames) {}
    std::optional<int> BetweenFrames() override {
        // The count is tested before it drops, so a client made with 120 lets 120 frames run and
        // returns 3 on the 121st call.
        if (framesLeft_-- <= 0) return 3;
        return std::nullopt;
    }
    void RunFrame(double dt) override {
        steps.push_back(dt);
        scene_.RunFrame(dt);
    }
    void RequestQuit() override {}
    Scene& CurrentScene() override { return scene_; }
    std::vector<double> steps;

private:
    int framesLeft_;
    Scene scene_;
};

TEST(HeadlessBackendTest, RunsFixedStepsWithTheSimulatedClockMovingByEachOne) {
    HeadlessBackend::UseSimulatedClock();
    Clock::Set(*DateTime::ParseIso("2024-12-31T23:59:59"));
    CountingClient client(120);
    EXPECT_EQ(HeadlessBackend::Run(client), 3) << "the client's code ends the loop";
    ASSERT_EQ(client.steps.size(), 120u);
    for (double dt : client.steps) EXPECT_DOUBLE_EQ(dt, 1.0 / 60.0);
    // 120 steps of 1/60 s make two seconds, which carries 23:59:59 over into the new year.
    EXPECT_EQ(Clock::Now().ToIso(), "2025-01-01T00:00:01");
    EXPECT_EQ(Clock::TickCountMilliseconds(), 2000);
    EXPECT_NEAR(client.CurrentScene().Clock().Time(), 2.0, 1e-9);
    // The clock is shared through static calls, so it is put back for the tests that follow.
    Clock::SetFollowsRealClock(true);
}

}  // namespace
}  // namespace Engine
