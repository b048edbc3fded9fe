/*
 * Gives scripts the `ad` command and the `ad` dump field, both working directly on the local ad
 * network. The first word picks the action, and a wrong word or a refused action is thrown as a
 * CommandError. A successful command ends with one frame of waiting, so the next one sees windows
 * that have caught up.
 */
#include "src/automation/AdCommand.h"

#include <cmath>

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/platform/LocalAdNetwork.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;
using Showing = Engine::LocalAdNetwork::Showing;

// Returns Json rather than a string so that no ad on show can become a JSON null.
Json ShowingName(Showing showing) {
    switch (showing) {
        case Showing::Interstitial:
            return "houseAd";
        case Showing::Rewarded:
            return "rewardedVideo";
        case Showing::None:
            break;
    }
    return nullptr;
}

}  // namespace

// Both lambdas keep a reference to `ads`, so the network must outlive the command and the dump
// entry.
void AdCommand::Register(Engine::CommandRegistry& commands, Engine::DumpRegistry& dump,
                         Engine::LocalAdNetwork& ads) {
    commands.Register("ad", "reward|close|available [yes|no]", [&ads](const Engine::ScriptCommand& c) {
        const std::string& what = c.Text(0);
        if (what == "reward") {
            if (c.Count() != 1) throw Engine::CommandError::Argument("\"ad reward\" takes nothing more");
            // The network itself reports whether there was a rewarded video to finish; false
            // becomes the script error.
            if (!ads.FinishRewarded()) throw Engine::CommandError("no rewarded video is on show");
        } else if (what == "close") {
            if (c.Count() != 1) throw Engine::CommandError::Argument("\"ad close\" takes nothing more");
            // Checked before Close, so that a refusal from Close can be reported as a countdown
            // still running. The seconds in that message are rounded up: 2.1 left reads as 3.
            if (ads.Current() == Showing::None) throw Engine::CommandError("no ad is on show");
            if (!ads.Close())
                throw Engine::CommandError("the house ad can be closed after its countdown (" +
                                           std::to_string(static_cast<int>(std::ceil(ads.SecondsLeft()))) +
                                           " s left)");
        } else if (what == "available") {
            // A missing word or a surplus one leaves the answer empty, which then fails the same
            // yes-or-no test as a wrong word.
            const std::string answer = c.Count() == 2 ? c.Text(1) : std::string();
            if (answer != "yes" && answer != "no")
                throw Engine::CommandError::Argument("\"ad available\" takes yes or no");
            ads.SetAvailable(answer == "yes");
        } else {
            throw Engine::CommandError::Argument("the first word is reward, close or available, not \"" +
                                                 what + "\"");
        }
        // A frame for the windows to follow what the network did.
        return Engine::CommandResult().ThenFrames(1);
    });
    dump.Add("ad", [&ads] {
        // Read from the network at each dump, not at registration; the ordered JSON type keeps the
        // keys in this order.
        return Json{{"showing", ShowingName(ads.Current())},
                    {"secondsLeft", Engine::SceneInspector::Rounded(ads.SecondsLeft(), 3)},
                    {"available", ads.Available()}};
    });
}

}  // namespace Tilvane
