#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/game/GameOverReason.h"

namespace Tilvane {

/// The rescue offer at the end of a game: continue once, paying gems or watching a rewarded video, or
/// decline and see the game over. The game is paused while it is shown. A payment is taken once: from the
/// moment the gems are paid until the rescue has run (1.5 s later) the buttons, a video's reward and the
/// back button are ignored.
class RescueGame : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(RescueGame)
    RescueGame();

    /// Titles the offer with the reason's text.
    void SetRescueReason(GameOverReason reason);
    void OnContinueWithGemsButtonPressed();
    void OnContinueWithWatchVideoButtonPressed();
    /// Starts the rescue video when one is available.
    void ShowRewardedToRescue();
    void OnRewardedAdRewarded(const std::string& watchVidoTag);
    /// Completes a paid rescue.
    void ResumeGameWithRescue();
    /// Pays again after a payment that found too few gems (when the shop closes).
    void ReattemptRescueWithGems();
    void OnCloseButtonPressed();
    /// Declines without the press guard (the back button).
    void DeclineRescue();
    /// A paid rescue waits for its 1.5 s.
    bool IsRescuePending() const { return IsInvoking(kResumeOperation); }
    /// Drops a paid rescue still waiting (the game it was paid for has been left).
    void CancelPendingRescue();

    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::RectTransform> gemsIcon;
    Engine::Ref<Engine::Text> txtRescueGemAmount;
    Engine::Ref<Engine::Button> BtnRescueWithAds;
    bool attemptedRescueWithGems = false;
    std::string rescueVideoTag = "RescueGame";
    bool isRescueDone = false;

    static constexpr const char* kResumeOperation = "ResumeGameWithRescue";
    static constexpr double kRescueDelay = 1.5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Pays on the player's return from the shop a payment found too few gems for.
    void Update(float dt) override;

private:
    /// Takes the price; on success flies the gems and schedules the rescue.
    bool PayAndSchedule();
    void Hide();
    static int Price();
    Engine::Subscription rewarded_;
    /// Rescued or declined, the offer is on its way out.
    bool closing_ = false;
};

}  // namespace Tilvane
