#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "src/game/GameMode.h"
#include "src/game/GameModeSettings.h"
#include "src/game/GamePlaySettings.h"
#include "src/game/PlayContext.h"
#include "src/utils/Singleton.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane::Tutorial {

class GamePlay;

/// The tutorial screen's controller: a scripted first game on a 5 × 5 board in two steps (fill and clear
/// the middle column, then the middle row with the shapes turned a quarter), with hints, a pointing hand
/// and a frame over the open line, then a completion panel whose button goes on into the mode the player
/// chose. No score, clock, bombs, rescue, saving or game over. Stores "tutorialShown" when done.
class GamePlayUI : public Singleton<GamePlayUI, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(GamePlayUI)

    /// Sets up step 1; runs when the component starts.
    void StartTutorial(GameMode gameMode);
    /// Called by a tutorial shape after it has been placed.
    void OnShapePlaced();
    /// Called by the board rules a second after a line has been cleared: the next step.
    void TutorialStepCompleted();
    /// The completion panel's button: on into the chosen mode.
    void ContinueGamePlay();
    /// Offers the current step again from an empty line, when the shapes left fit nowhere.
    void RetryStep();
    /// The tutorial's board pieces ask for their mode's settings and board rules here.
    static PlayContext Context();

    Engine::Ref<GamePlay> gamePlay;
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = GameMode::Tutorial;
    /// The settings asset; loaded on creation unless the scene set it.
    std::shared_ptr<GamePlaySettings> gamePlaySettings;
    /// Raised after every placement in the tutorial (the tutorial tray listens).
    static inline Engine::Event<> OnShapePlacedEvent;
    Engine::Ref<Engine::SceneObject> boardHighlightImage;
    Engine::Ref<Engine::SceneObject> shapeDragHandImage;
    Engine::Ref<Engine::Text> txtTutorialText1;
    Engine::Ref<Engine::Text> txtTutorialText2;
    Engine::Ref<Engine::SceneObject> tutorialCompletePopup;
    /// 1 (the column), 2 (the row), 3 (done); only increases.
    int tutorialStep = 1;

    static constexpr const char* kTutorialShown = "tutorialShown";
    /// The cell size the highlight frame is drawn for.
    static constexpr float kFrameCellSize = 90;
    static constexpr float kHintFade = 0.3f;

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Shows `tag`'s text on hint label `which` (1 or 2), fading it in.
    void ShowHint(int which, const char* tag);
    Engine::Routine ShowSecondHint();
    /// The hints again in the current language (the languages may start after the tutorial).
    void RefreshHints();
    Engine::Text* HintLabel(int which) const;
    const char* hintTags_[2] = {nullptr, nullptr};
    Engine::Subscription languageReady_;
    Engine::Subscription languageChanged_;
};

}  // namespace Tilvane::Tutorial
