#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace Tilvane {

/// A gems balance label: shows the balance when enabled and, after each change, counts to the new balance
/// in ten steps (0.75 s after the change, 0.05 s apart, a soft tick each step).
class CurrencyDisplay : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(CurrencyDisplay)

    /// Shows the current balance at once and remembers it.
    void RefreshCurrencyBalance();
    /// Starts the count to `currencyBalance` (an inactive label does not count; it shows the balance when
    /// it is next enabled).
    void OnCurrencyUpdatedEvent(int currencyBalance);
    Engine::Routine PlayCurrencyIncreaseCounter(int currentBalance);

    Engine::Ref<Engine::Text> txtGemsBalance;
    /// Not used by the display itself.
    Engine::Ref<Engine::SceneObject> rewardAnimation;
    /// The balance the label last settled on.
    int lastBalance = 0;

    static constexpr int kIterations = 10;
    static constexpr double kStartDelay = 0.75;
    static constexpr double kStepSeconds = 0.05;
    static constexpr float kTickVolume = 0.15f;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show(int balance);
    Engine::Subscription currencyUpdated_;
};

}  // namespace Tilvane
