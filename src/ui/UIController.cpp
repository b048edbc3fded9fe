/*
 * Keeps two lists that drive the interface: the names of open windows, whose last entry decides
 * what the back button does, and a queue of popup names, of which the front one is on show.
 * Windows are opened and closed through UIExtentions, which calls back into Push and Pop with the
 * scene object's own name, so the name constants work only while they equal those object names.
 * Closing a queued popup ends in Pop, and Pop opens the next one. A window with an animator stays
 * active and listed for the 0.3 s of its closing animation. Delayed steps run through Invoke, by
 * registered name, or as routines.
 */
#include "src/ui/UIController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/WiringLog.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/RescueGame.h"
#include "src/profile/ProfileManager.h"
#include "src/profile/RewardAddAnimation.h"
#include "src/profile/SessionManager.h"
#include "src/tween/ZVTweenExtentions.h"
#include "src/tutorial/GamePlayUI.h"
#include "src/ui/CommonDialogueInfo.h"
#include "src/ui/HomeScreen.h"
#include "src/ui/PressGuard.h"
#include "src/ui/ReviewAppScreen.h"
#include "src/ui/TipView.h"
#include "src/ui/UIExtentions.h"
#include "src/ui/UiText.h"

namespace Tilvane {

namespace {

// Both keys count by their presence: the code here tests them with HasKey, and the stored 1 is not
// read back.
constexpr const char* kTutorialShown = "tutorialShown";
constexpr const char* kTimeTip = "timeTip";

// Passes null through, so an unwired screen reaches UIExtentions as null and is reported there
// instead of being dereferenced.
Engine::SceneObject* ObjectOf(const Engine::Component* c) { return c ? c->GetSceneObject() : nullptr; }

}  // namespace

// Invoke takes an operation's name as a string, so the names used in QuitGame and ShowTimeModeTip
// have to match the ones registered here letter for letter.
UIController::UIController() {
    RegisterOperation("QuitGameAfterDelay", &UIController::QuitGameAfterDelay);
    RegisterOperation("ShowTimeModeTip2", &UIController::ShowTimeModeTip2);
    RegisterOperation("DisableCurrencyBalanceButton", &UIController::DisableCurrencyBalanceButton);
}

void UIController::OnAwake() { Engine::Application::SetTargetFrameRate(60); }

void UIController::Start() {
    // A run that entered a game at launch has its screen on the stack already.
    if (screenStack.empty()) UIExtentions::Activate(ObjectOf(homeScreen.Get()), true);
}

// The callback holds a bare `this`, so the subscription is kept in sessionUpdated_ and dropped in
// OnDisable; a disabled controller gets no session events.
void UIController::OnEnable() {
    sessionUpdated_ = SessionManager::OnSessionUpdatedEvent.Subscribe([this](SessionInfo info) { OnSessionUpdated(info); });
}

void UIController::OnDisable() { sessionUpdated_.Reset(); }

void UIController::OnSessionUpdated(SessionInfo info) { CheckForReviewAppPopupOnLauch(info.currentSessionCount); }

void UIController::Update(float) {
    // The gate is asked only when the key went down, and before the stack is looked at.
    if (!Engine::Input::BackPressed()) return;
    InputManager* input = InputManager::Instance();
    if (input && input->canInput(PressGuard::kDelay, true) && !screenStack.empty()) ProcessBackButton(Peek());
}

// A name is listed at most once and keeps its first place: with HomeScreen and Shop listed,
// pushing HomeScreen again leaves Shop as the top.
void UIController::Push(const std::string& screenName) {
    if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
        screenStack.push_back(screenName);
}

// Takes the name out wherever it stands, not just from the top. A name that is not listed returns
// before the popup queue is touched, and a window that was not queued leaves the queue waiting.
// With ConsentSetting and DailyRewardScreen queued, popping ConsentSetting opens the daily reward.
// UIExtentions deactivates the window before it calls this, so a name queued twice can open the
// same window again.
void UIController::Pop(const std::string& screenName) {
    auto it = std::find(screenStack.begin(), screenStack.end(), screenName);
    if (it == screenStack.end()) return;
    screenStack.erase(it);
    auto queued = std::find(orderedPopupStack.begin(), orderedPopupStack.end(), screenName);
    if (queued == orderedPopupStack.end()) return;
    orderedPopupStack.erase(queued);
    if (!orderedPopupStack.empty()) ShowDailogFromStack();
}

std::string UIController::Peek() const { return screenStack.empty() ? std::string() : screenStack.back(); }

// Compares with the wired game screen's own name, not kGamePlay, and turns false as soon as
// another window is pushed above it.
bool UIController::IsGamePlay() const {
    Engine::SceneObject* game = ObjectOf(gameScreen.Get());
    return game && Peek() == game->Name();
}

// The front name stays queued while its window is open; Pop removes it. A popup requested
// meanwhile finds the front window active and simply waits its turn.
void UIController::ShowDailogFromStack() {
    if (orderedPopupStack.empty()) return;
    const std::string& first = orderedPopupStack.front();
    Engine::SceneObject* window = nullptr;
    if (first == kConsent) window = consentScreen.Get();
    if (first == kDailyReward) window = dailyRewardScreen.Get();
    if (first == kReview) window = reviewScreen.Get();
    // Any other name blocks the queue; only the three are ever queued.
    if (!window || window->ActiveSelf()) return;
    // The window must go on the stack: Pop ignores unlisted names, so otherwise closing it would
    // never move the queue on.
    UIExtentions::Activate(window, true);
}

void UIController::ShowReviewPopup() {
    orderedPopupStack.push_back(kReview);
    ShowDailogFromStack();
}

void UIController::ShowDailyRewardsPopup() {
    orderedPopupStack.push_back(kDailyReward);
    ShowDailogFromStack();
}

void UIController::ShowConsentDialogue() {
    orderedPopupStack.push_back(kConsent);
    ShowDailogFromStack();
}

// An unwired window is skipped silently here, whereas UIExtentions::Deactivate would report it.
void UIController::Hide(const Engine::Ref<Engine::SceneObject>& window) {
    if (window) UIExtentions::Deactivate(window.Get());
}

void UIController::ProcessBackButton(const std::string& currentScreen) {
    if (currentScreen == kHomeScreen) return QuitGamePopup();
    if (currentScreen == kSelectMode) return Hide(selectModeScreen);
    if (currentScreen == kShop) return Hide(shopScreen);
    if (currentScreen == kPause) return Hide(pauseGameScreen);
    if (currentScreen == kRescue) {
        // The offer itself declines: it ignores the back button while a paid rescue is on its way.
        RescueGame* rescue = rescueGameScreen ? rescueGameScreen->GetComponent<RescueGame>() : nullptr;
        if (rescue) return rescue->DeclineRescue();
        // With no RescueGame component to decline the offer, the game screen is told directly
        // before the window closes.
        if (gameScreen) gameScreen->OnRescueCancelled();
        return Hide(rescueGameScreen);
    }
    if (currentScreen == kReview) return Hide(reviewScreen);
    if (currentScreen == kSettings) return Hide(settingScreen);
    if (currentScreen == kCommonMessage) return Hide(commonMessageScreen);
    if (currentScreen == kSelectLanguage) return Hide(lanagueSelectionScreen);
    // Matched by the wired object's own name rather than by a constant.
    if (gemsReceivedScreen && currentScreen == gemsReceivedScreen->Name()) return Hide(gemsReceivedScreen);
    // The game screen and the popups that must be answered ignore the back button.
}

void UIController::QuitGamePopup() {
    // "No" sits on the positive button and "Yes" on the negative one.
    Engine::Ref<UIController> self(this);
    CommonDialogueInfo()
        .SetTitle(UiText("txtQuitTitle"))
        .SetMessage(UiText("txtQuitConfirm"))
        .SetMessageType(CommonDialogueMessageType::Confirmation)
        .SetPositiveButtomText(UiText("txtNo"))
        .SetNegativeButtonText(UiText("txtYes"))
        .SetOnPositiveButtonClickListener([self] {
            if (self) self->Hide(self->commonMessageScreen);
        })
        .SetOnNegativeButtonClickListener([self] {
            if (!self) return;
            self->QuitGame();
            self->Hide(self->commonMessageScreen);
        })
        .Show();
}

// The 0.5 s delay outlasts the 0.3 s closing animation of the question, so the dialogue is gone
// before the app leaves the foreground.
void UIController::QuitGame() { Invoke("QuitGameAfterDelay", 0.5); }

// Quitting only moves the task to the background; the screens and the stack are left as they are.
void UIController::QuitGameAfterDelay() { Engine::Application::MoveTaskToBack(); }

// The tutorial takes the place of the game only if its key is absent, holdTutorial is off, the
// settings load with the mode enabled and the tutorial screen is wired. If the settings or the
// screen rule it out, the key is written and later calls skip the question. With holdTutorial on,
// the key stays unwritten, so a later run can still offer the tutorial.
void UIController::LoadGamePlay(GameMode gameMode) {
    Engine::SceneObject* home = ObjectOf(homeScreen.Get());
    if (!Engine::PlayerPrefs::HasKey(kTutorialShown) && !holdTutorial) {
        GamePlaySettingsLoader::Result settings = GamePlaySettingsLoader::LoadShared();
        if (settings.settings && settings.settings->tutorialModeSettings.modeEnabled && gameScreen_Tutorial) {
            if (home) UIExtentions::Deactivate(home);
            UIExtentions::Activate(ObjectOf(gameScreen_Tutorial.Get()), true);
            // The chosen mode is stored, not started. The key is not written on this path, so
            // until it is, another call offers the tutorial again.
            cachedSelectedMode = gameMode;
            return;
        }
        // Without a tutorial to show, the first game is an ordinary one.
        Engine::PlayerPrefs::SetInt(kTutorialShown, 1);
    }
    // Checked before the home screen is hidden, so a missing game screen leaves the player at home
    // rather than on an empty display.
    if (!gameScreen) {
        Engine::WiringLog::Report("UIController: no game screen to start a game on");
        return;
    }
    if (home) UIExtentions::Deactivate(home);
    UIExtentions::Activate(gameScreen->GetSceneObject(), true);
    gameScreen->StartGamePlay(gameMode);
}

// A press that PressGuard does not admit starts nothing. The co_await is also what makes this
// function a coroutine.
Engine::Routine UIController::StartGame() {
    if (PressGuard::Admit()) LoadGamePlay(GameMode::Classic);
    co_await Engine::NextFrame();
}

// The window is taken by value because the routine outlives the call that starts it. The game is
// reset first, and after 0.1 s the references are tested again, since the objects may have gone
// meanwhile. Home is shown last, which puts it above its siblings and, when not listed already, on
// top of the stack.
Engine::Routine UIController::ReturnHome(Engine::Ref<Engine::SceneObject> windowToHide) {
    if (gameScreen) gameScreen->ResetGame();
    co_await Engine::Seconds(0.1);
    if (gameScreen) UIExtentions::Deactivate(gameScreen->GetSceneObject());
    if (windowToHide) UIExtentions::Deactivate(windowToHide.Get());
    UIExtentions::Activate(ObjectOf(homeScreen.Get()), true);
}

void UIController::OpenHomeScreenFromGameOver() { StartRoutine(ReturnHome(gameOverScreen)); }
void UIController::OpenHomeScreenFromPauseGame() { StartRoutine(ReturnHome(pauseGameScreen)); }

void UIController::ClearCache() {
    // Sprites and sounds are made once at start-up and shared for the whole run: nothing to release.
}

void UIController::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText) {
    TipView* tip = tipView ? tipView->GetComponent<TipView>() : nullptr;
    if (!tip) return Engine::WiringLog::Report("UIController: tipView has no TipView");
    tip->ShowTipAtPosition(tipPosition, anchor, tipText);
    // Tips stay off the stack, so the back button still acts on the window beneath and IsGamePlay
    // keeps its answer.
    UIExtentions::Activate(tipView.Get(), false);
}

void UIController::ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText,
                                     float duration) {
    TipView* tip = tipView ? tipView->GetComponent<TipView>() : nullptr;
    if (!tip) return Engine::WiringLog::Report("UIController: tipView has no TipView");
    tip->ShowTipAtPosition(tipPosition, anchor, tipText, duration);
    UIExtentions::Activate(tipView.Get(), false);
}

// The id is looked up through UiText, which gives an empty text when there is no localization
// manager.
void UIController::ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                               const std::string& tipText) {
    ShowTipAtPosition(tipPosition, anchor, UiText(tipText));
}

void UIController::ShowTipWithTextIdAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor,
                                               const std::string& tipText, float duration) {
    ShowTipAtPosition(tipPosition, anchor, UiText(tipText), duration);
}

// The second tip is due after 5 while the first has a duration of 6, so it takes over the shared
// tip view before the first runs out. Only ShowTimeModeTip2 writes the key, so if it never runs,
// the pair is shown again next time.
void UIController::ShowTimeModeTip() {
    if (Engine::PlayerPrefs::HasKey(kTimeTip)) return;
    ShowTipWithTextIdAtPosition({0, -340}, {0.5f, 1}, "txtTimeTip1", 6);
    Invoke("ShowTimeModeTip2", 5);
}

void UIController::ShowTimeModeTip2() {
    ShowTipWithTextIdAtPosition({0, -340}, {0.5f, 1}, "txtTimeTip2", 7);
    Engine::PlayerPrefs::SetInt(kTimeTip, 1);
}

void UIController::ShowBombPlaceTip() { ShowTipWithTextIdAtPosition({0, 520}, {0.5f, 0}, "txtBombTip", 4.5f); }

namespace {

// The number must be listed exactly: with 3 and 7 listed, 3 gives true while 4 gives false, and an
// empty list never matches. Having rated blocks the offer only when neverShowReviewPopupIfRated is
// set as well.
bool ReviewDue(bool offered, const std::vector<int>& numbers, int n) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile || !offered) return false;
    if (Engine::PlayerPrefs::HasKey(ReviewAppScreen::kAppRated) && profile->GetAppSettings().neverShowReviewPopupIfRated)
        return false;
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

// An offer held back by holdLaunchPopups is dropped, not queued for later. The game-over check
// does not look at that flag.
void UIController::CheckForReviewAppPopupOnLauch(int currentSessionCount) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile || holdLaunchPopups) return;
    const bool offered = profile->GetAppSettings().showReviewPopupOnLaunch;
    if (ReviewDue(offered, profile->appLaunchReviewSessions, currentSessionCount)) ShowReviewPopup();
}

void UIController::CheckForReviewAppPopupOnGameOver(int currentGameOver) {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return;
    const bool offered = profile->GetAppSettings().showReviewPopupOnGameOver;
    if (ReviewDue(offered, profile->gameOverReviewSessions, currentGameOver)) ShowReviewPopup();
}

// Shares its window with the quit question. Title and message are shown as passed, so callers
// translate them first.
void UIController::ShowMessage(const std::string& title, const std::string& message) {
    Engine::Ref<UIController> self(this);
    CommonDialogueInfo()
        .SetTitle(title)
        .SetMessage(message)
        .SetMessageType(CommonDialogueMessageType::Info)
        .SetOnConfirmButtonClickListener([self] {
            if (self) self->Hide(self->commonMessageScreen);
        })
        .Show();
}

void UIController::EnableCurrencyBalanceButton() {
    if (!currencyBalanceButton) return;
    // Over the window that has just come to the top.
    currencyBalanceButton->SetAsLastSibling();
    Engine::CanvasGroup* group = currencyBalanceButton->GetComponent<Engine::CanvasGroup>();
    if (!currencyBalanceButton->ActiveSelf()) {
        // Made transparent before activation, so the button does not flash at full opacity. One
        // that is already active, even halfway through fading out, fades in from its present
        // alpha.
        if (group) group->SetAlpha(0);
        currencyBalanceButton->SetActive(true);
    }
    if (group) UITween::ZVTweenExtentions::SetAlpha(group, 1, 0.3f);
}

// A window still playing its closing animation counts as open, so a call made before those 0.3 s
// are over leaves the button showing.
void UIController::DisableCurrencyBalanceButton() {
    // Another window that deals in gems is still open over the game.
    for (const Engine::Ref<Engine::SceneObject>* window :
         {&selectThemeScreen, &rescueGameScreen, &gameOverScreen, &shopScreen, &gemsReceivedScreen})
        if (*window && (*window)->ActiveSelf()) return;
    if (!currencyBalanceButton || !currencyBalanceButton->ActiveSelf()) return;
    Engine::CanvasGroup* group = currencyBalanceButton->GetComponent<Engine::CanvasGroup>();
    if (!group) return currencyBalanceButton->SetActive(false);
    // The tween's callback captures these references instead of `this`, so it does not depend on
    // the controller and does nothing if the button was destroyed during the fade.
    Engine::Ref<Engine::SceneObject> button = currencyBalanceButton;
    Engine::Ref<Engine::CanvasGroup> fading(group);
    UITween::ZVTweenExtentions::SetAlpha(group, 0, 0.3f)->OnComplete([button, fading] {
        // Faded out it is hidden too, so that it takes no touch; unless it was faded in again meanwhile.
        if (button && fading && fading->Alpha() <= 0) button->SetActive(false);
    });
}

// Raised on each call, because UIExtentions::Activate also moves every window it shows to the last
// place. Returns null without a parent, which the callers report when no animation can be spawned.
Engine::SceneObject* UIController::EffectsOnTop() {
    Engine::SceneObject* effects = RuntimeEffectSpawnParent ? RuntimeEffectSpawnParent->GetSceneObject() : nullptr;
    // Above every window, also one opened after the effects' parent was placed.
    if (effects) effects->SetAsLastSibling();
    return effects;
}

// Without the gem icon the target falls back to `position`, so the animation starts and ends at
// the same point.
void UIController::PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) {
    RewardAddAnimation* gems = RewardAddAnimation::Spawn(EffectsOnTop());
    if (!gems) return Engine::WiringLog::Report("UIController: no \"RewardAnimation\" template or effect parent");
    gems->GetTransform()->SetPosition(position);
    gems->PlayGemsBalanceUpdateAnimation(ShopButtonGemsIcon ? ShopButtonGemsIcon->Position() : position, delay);
}

// The reverse flight: the icon sets the start, which must be placed before the animation is played
// towards `position`.
void UIController::PlayDeductGemsAnimation(Engine::Vector3 position, float delay) {
    RewardAddAnimation* gems = RewardAddAnimation::Spawn(EffectsOnTop());
    if (!gems) return Engine::WiringLog::Report("UIController: no \"RewardAnimation\" template or effect parent");
    gems->GetTransform()->SetPosition(ShopButtonGemsIcon ? ShopButtonGemsIcon->Position() : position);
    gems->PlayGemsBalanceUpdateAnimation(position, delay);
}

}  // namespace Tilvane
