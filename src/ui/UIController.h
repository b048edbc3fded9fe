#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/game/GameMode.h"
#include "src/profile/SessionInfo.h"
#include "src/utils/Singleton.h"

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tilvane {

class GamePlayUI;
class HomeScreen;
namespace Tutorial {
class GamePlayUI;
}

/// The screen controller: the stack of open windows, the queue of popups shown one at a time, the back
/// button, the quit question, the ways into a game and back home, the in-game tips and the entry points
/// of the popup windows. Windows add and remove themselves through UIExtentions.
class UIController : public Singleton<UIController, CreationStep::Own> {
public:
    ENGINE_COMPONENT_CLONE(UIController)
    UIController();

    // Stack and queue.
    void Push(const std::string& screenName);
    void Pop(const std::string& screenName);
    std::string Peek() const;
    bool IsGamePlay() const;
    void ShowDailogFromStack();
    void ShowReviewPopup();
    void ShowDailyRewardsPopup();
    void ShowConsentDialogue();

    // Back and quit.
    void ProcessBackButton(const std::string& currentScreen);
    void QuitGamePopup();
    void QuitGame();
    void QuitGameAfterDelay();

    // Game flow.
    void LoadGamePlay(GameMode gameMode);
    Engine::Routine StartGame();
    void OpenHomeScreenFromGameOver();
    void OpenHomeScreenFromPauseGame();
    void ClearCache();

    // Tips.
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText);
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText,
                           float duration);
    void ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText);
    void ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText,
                                     float duration);
    void ShowTimeModeTip();
    void ShowTimeModeTip2();
    void ShowBombPlaceTip();

    // Review offers: at the listed session and game-over numbers, until the player has rated.
    /// Listener of the new-session event: the launch review offer.
    void OnSessionUpdated(SessionInfo info);
    void CheckForReviewAppPopupOnLauch(int currentSessionCount);
    void CheckForReviewAppPopupOnGameOver(int currentGameOver);

    void ShowMessage(const std::string& title, const std::string& message);

    // The gems balance button, faded in while a window that deals in gems is open, and the flying gems.
    void EnableCurrencyBalanceButton();
    void DisableCurrencyBalanceButton();
    /// Gems fly from the world `position` to the balance's gem icon.
    void PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay);
    /// Gems fly from the balance's gem icon to the world `position`.
    void PlayDeductGemsAnimation(Engine::Vector3 position, float delay);

    std::vector<std::string> screenStack;
    Engine::Ref<Engine::Canvas> UICanvas;
    Engine::Ref<HomeScreen> homeScreen;
    Engine::Ref<GamePlayUI> gameScreen;
    Engine::Ref<Tutorial::GamePlayUI> gameScreen_Tutorial;
    Engine::Ref<Engine::SceneObject> shopScreen;
    Engine::Ref<Engine::SceneObject> settingScreen;
    Engine::Ref<Engine::SceneObject> consentScreen;
    Engine::Ref<Engine::SceneObject> reviewScreen;
    Engine::Ref<Engine::SceneObject> selectModeScreen;
    Engine::Ref<Engine::SceneObject> pauseGameScreen;
    Engine::Ref<Engine::SceneObject> rescueGameScreen;
    Engine::Ref<Engine::SceneObject> selectThemeScreen;
    Engine::Ref<Engine::SceneObject> gemsReceivedScreen;
    Engine::Ref<Engine::SceneObject> commonMessageScreen;
    Engine::Ref<Engine::SceneObject> dailyRewardScreen;
    Engine::Ref<Engine::SceneObject> gameOverScreen;
    Engine::Ref<Engine::SceneObject> lanagueSelectionScreen;
    Engine::Ref<Engine::SceneObject> currencyBalanceButton;
    Engine::Ref<Engine::SceneObject> tipView;
    Engine::Ref<Engine::RectTransform> ShopButtonGemsIcon;
    Engine::Ref<Engine::Transform> RuntimeEffectSpawnParent;
    std::vector<std::string> orderedPopupStack;
    GameMode cachedSelectedMode = GameMode::Classic;

    /// Launch-time popups held back for this run (a run that enters a mode at once).
    static inline bool holdLaunchPopups = false;
    /// The tutorial is not offered in this run (a run that entered a mode at once).
    static inline bool holdTutorial = false;

    static constexpr const char* kHomeScreen = "HomeScreen";
    static constexpr const char* kSelectMode = "SelectMode";
    static constexpr const char* kGamePlay = "GamePlay";
    static constexpr const char* kShop = "Shop";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kCommonMessage = "CommonMessageScreen";
    static constexpr const char* kReview = "ReviewAppScreen";
    static constexpr const char* kSelectLanguage = "SelectLangauge";
    static constexpr const char* kPause = "PauseGame";
    static constexpr const char* kRescue = "RescueGame";
    static constexpr const char* kConsent = "ConsentSetting";
    static constexpr const char* kDailyReward = "DailyRewardScreen";
    static constexpr const char* kGemsReceived = "GemsReceived";

protected:
    void OnAwake() override;
    void Start() override;
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ReturnHome(Engine::Ref<Engine::SceneObject> windowToHide);
    void Hide(const Engine::Ref<Engine::SceneObject>& window);
    Engine::Subscription sessionUpdated_;
    /// The parent of run-time effects, moved above every window.
    Engine::SceneObject* EffectsOnTop();
};

}  // namespace Tilvane
