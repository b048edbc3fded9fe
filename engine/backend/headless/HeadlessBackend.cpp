/*
 * Runs the client's frames without pacing, moving the simulated clock after BetweenFrames and
 * before RunFrame, so each frame sees its own time.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/headless/LoopClient.h"
#include "engine/platform/Clock.h"

namespace Engine {

void HeadlessBackend::UseSimulatedClock() { Clock::SetFollowsRealClock(false); }

int HeadlessBackend::Run(LoopClient& client) {
    for (;;) {
        if (auto code = client.BetweenFrames()) return *code;
        Clock::AdvanceSimulated(FrameStep);
        client.RunFrame(FrameStep);
    }
}

}  // namespace Engine
