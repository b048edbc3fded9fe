/*
 * Registers the UI components with the scene-file type registry, giving each class a text name and
 * tying field and handler names to its members. RegisterUIComponentTypes is the way in and passes
 * one registry through five helpers, each covering a group of types. Only member pointers are
 * handed over; no component is created or filled here. The strings stand apart from the C++ names,
 * so renaming a member does not rename its key.
 */
#include "src/ui/UIComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/ui/CanvasSafeAreaHandler.h"
#include "src/ui/CanvasScaleHandler.h"
#include "src/ui/CommonMessageScreen.h"
#include "src/ui/DontDestroyOnLoad.h"
#include "src/ui/HomeScreen.h"
#include "src/ui/MusicButton.h"
#include "src/ui/NotificationButton.h"
#include "src/ui/OptionPanel.h"
#include "src/ui/ReviewAppScreen.h"
#include "src/ui/SelectRatingStars.h"
#include "src/ui/SettingsScreen.h"
#include "src/ui/ShopScreen.h"
#include "src/ui/SoundButton.h"
#include "src/ui/VibrationButton.h"
#include "src/ui/SelectMode.h"
#include "src/ui/SettingButton.h"
#include "src/ui/ShopButton.h"
#include "src/ui/TipView.h"
#include "src/ui/UIController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
#include "src/tutorial/GamePlayUI.h"
namespace Tilvane {

namespace {

// Fields only, no handlers. The screens reach the controller through UIController::Instance() and
// read their windows from these members, as SettingButton does with settingScreen.
void RegisterController(Engine::ComponentTypeRegistry& r) {
    using U = UIController;
    // Keys repeat the member names exactly, including the spelling "lanagueSelectionScreen";
    // changing a string alone changes the name by which the registry knows the field.
    r.Add<U>("UIController")
        .Field("UICanvas", &U::UICanvas)
        .Field("homeScreen", &U::homeScreen)
        .Field("gameScreen", &U::gameScreen)
        .Field("gameScreen_Tutorial", &U::gameScreen_Tutorial)
        .Field("shopScreen", &U::shopScreen)
        .Field("settingScreen", &U::settingScreen)
        .Field("consentScreen", &U::consentScreen)
        .Field("reviewScreen", &U::reviewScreen)
        .Field("selectModeScreen", &U::selectModeScreen)
        .Field("pauseGameScreen", &U::pauseGameScreen)
        .Field("rescueGameScreen", &U::rescueGameScreen)
        .Field("selectThemeScreen", &U::selectThemeScreen)
        .Field("gemsReceivedScreen", &U::gemsReceivedScreen)
        .Field("commonMessageScreen", &U::commonMessageScreen)
        .Field("dailyRewardScreen", &U::dailyRewardScreen)
        .Field("gameOverScreen", &U::gameOverScreen)
        .Field("lanagueSelectionScreen", &U::lanagueSelectionScreen)
        .Field("currencyBalanceButton", &U::currencyBalanceButton)
        .Field("tipView", &U::tipView)
        .Field("ShopButtonGemsIcon", &U::ShopButtonGemsIcon)
        .Field("RuntimeEffectSpawnParent", &U::RuntimeEffectSpawnParent);
}

void RegisterScreens(Engine::ComponentTypeRegistry& r) {
    // Awake hides the buttons of disabled modes through these four references. The play button has
    // no field because the code never touches it, only its handler.
    r.Add<HomeScreen>("HomeScreen")
        .Field("btnClassicMode", &HomeScreen::btnClassicMode)
        .Field("btnTimeMode", &HomeScreen::btnTimeMode)
        .Field("btnBlastMode", &HomeScreen::btnBlastMode)
        .Field("btnAdvanceMode", &HomeScreen::btnAdvanceMode)
        .Handler("OnPlayButtonPressed", &HomeScreen::OnPlayButtonPressed)
        .Handler("OnClassicModeButtonPressed", &HomeScreen::OnClassicModeButtonPressed)
        .Handler("OnTimeModeButtonPressed", &HomeScreen::OnTimeModeButtonPressed)
        .Handler("OnBlastModeButtonPressed", &HomeScreen::OnBlastModeButtonPressed)
        .Handler("OnAdvanceModeButtonPressed", &HomeScreen::OnAdvanceModeButtonPressed);
    // No fields are needed: the window closes itself through GetSceneObject() and starts games
    // through a static method of HomeScreen.
    r.Add<SelectMode>("SelectMode")
        .Handler("OnClassicModeButtonPressed", &SelectMode::OnClassicModeButtonPressed)
        .Handler("OnTimeModeButtonPressed", &SelectMode::OnTimeModeButtonPressed)
        .Handler("OnBlastModeButtonPressed", &SelectMode::OnBlastModeButtonPressed)
        .Handler("OnAdvanceModeButtonPressed", &SelectMode::OnAdvanceModeButtonPressed)
        .Handler("OnCloseButtonPressed", &SelectMode::OnCloseButtonPressed);
    using M = CommonMessageScreen;
    // The three std::function listeners are left out, as they are code supplied at run time and
    // not values a field name could describe.
    r.Add<M>("CommonMessageScreen")
        .Field("txtTitle", &M::txtTitle)
        .Field("txtDescription", &M::txtDescription)
        .Field("btnConfirm", &M::btnConfirm)
        .Field("btnPositive", &M::btnPositive)
        .Field("btnNegative", &M::btnNegative)
        .Field("btnConfirmText", &M::btnConfirmText)
        .Field("btnPositiveText", &M::btnPositiveText)
        .Field("btnNegativeText", &M::btnNegativeText)
        .Handler("OnCloseButtonPressed", &M::OnCloseButtonPressed)
        .Handler("OnPositiveButtonPressed", &M::OnPositiveButtonPressed)
        .Handler("OnNegativeButtonPressed", &M::OnNegativeButtonPressed)
        .Handler("OnConfirmButtonPressed", &M::OnConfirmButtonPressed);
    // The handler key "OnSelectLangaugeButtonPressed" follows the member's spelling, so both must
    // be kept in step with whatever refers to it.
    r.Add<OptionPanel>("OptionPanel")
        .Field("themeSettingButton", &OptionPanel::themeSettingButton)
        .Handler("OnSettingsButtonPressed", &OptionPanel::OnSettingsButtonPressed)
        .Handler("OnShopButtonPressed", &OptionPanel::OnShopButtonPressed)
        .Handler("OnSelectLangaugeButtonPressed", &OptionPanel::OnSelectLangaugeButtonPressed)
        .Handler("OnRateButtonPressed", &OptionPanel::OnRateButtonPressed)
        .Handler("OnThemeButtonPressed", &OptionPanel::OnThemeButtonPressed);
    // Only the type's own button is named. OnSettingsButtonClicked is not registered, so it cannot
    // be bound by name as a handler; ShopButton follows the same pattern.
    r.Add<SettingButton>("SettingButton").Field("btnSetting", &SettingButton::btnSetting);
    r.Add<ShopButton>("ShopButton").Field("btnShop", &ShopButton::btnShop);
    // HideTip is absent because it is called by delay, under the name TipView's constructor
    // registers, and not by a button.
    r.Add<TipView>("TipView").Field("tipContent", &TipView::tipContent).Field("txtTip", &TipView::txtTip);
}

// The four toggles share one mechanism; each names its fields in its own words.
template <class T>
void RegisterToggle(Engine::ComponentTypeRegistry& r, const std::string& type, const std::string& button,
                    const std::string& image, const std::string& on, const std::string& off) {
    // The members are inherited from ProfileFlagToggle, so these pointers have the base class's
    // type even though the registered type is T. A new toggle kind needs only its own call with
    // its own keys.
    r.Add<T>(type)
        .Field(button, &T::button)
        .Field(image, &T::buttonImage)
        .Field(on, &T::onSprite)
        .Field(off, &T::offSprite);
}

void RegisterSettings(Engine::ComponentTypeRegistry& r) {
    using S = SettingsScreen;
    // The field vibrationToggleButton is the object that Start shows or hides; the toggle's
    // behaviour is the separate VibrationButton type registered below.
    r.Add<S>("SettingsScreen")
        .Field("dataSettingsOption", &S::dataSettingsOption)
        .Field("supportButton", &S::supportButton)
        .Field("vibrationToggleButton", &S::vibrationToggleButton)
        .Field("selectLanguageButton", &S::selectLanguageButton)
        .Field("txtVersion", &S::txtVersion)
        .Handler("OnCloseButtonPressed", &S::OnCloseButtonPressed)
        .Handler("OnSupportButtonPressed", &S::OnSupportButtonPressed)
        .Handler("OnPrivacyPolicyButtonPressed", &S::OnPrivacyPolicyButtonPressed)
        .Handler("OnDataSettingsButtonPressed", &S::OnDataSettingsButtonPressed)
        .Handler("OnSelectLanguageButtonPressed", &S::OnSelectLanguageButtonPressed);
    // The key order is button, image, on picture, off picture. All are plain strings, so swapping
    // the last two would compile and show the flag reversed.
    RegisterToggle<SoundButton>(r, "SoundButton", "btnSound", "btnSoundImage", "soundOnSprite", "soundOffSprite");
    RegisterToggle<MusicButton>(r, "MusicButton", "btnMusic", "btnMusicImage", "musicOnSprite", "musicOffSprite");
    // These sprite keys begin with a capital V, unlike those of the other toggles.
    RegisterToggle<VibrationButton>(r, "VibrationButton", "btnVibration", "btnVibrationImage", "VibrationOnSprite",
                                    "VibrationOffSprite");
    RegisterToggle<NotificationButton>(r, "NotificationButton", "btnNotification", "btnNotificationImage",
                                       "notificationOnSprite", "notificationOffSprite");
}

void RegisterReviewAndShop(Engine::ComponentTypeRegistry& r) {
    // currentRating is not a field, since the star row sets it at run time. NavigateToStore is no
    // handler either: it runs only after the submit delay, so binding it to a button would skip
    // the press guard.
    r.Add<ReviewAppScreen>("ReviewAppScreen")
        .Field("btnSubmitReview", &ReviewAppScreen::btnSubmitReview)
        .Handler("OnCloseButtonPressed", &ReviewAppScreen::OnCloseButtonPressed)
        .Handler("OnSubmitButtonPressed", &ReviewAppScreen::OnSubmitButtonPressed);
    using R = SelectRatingStars;
    // There are no handlers because presses and drags arrive through the pointer interfaces the
    // class implements. The order of allStars matters: position 0 is the leftmost half, and each
    // position must match the number in its object's name.
    r.Add<R>("SelectRatingStars")
        .Field("reviewAppScreen", &R::reviewAppScreen)
        .Field("emptyLeftStarSprite", &R::emptyLeftStarSprite)
        .Field("emptyRightStarSprite", &R::emptyRightStarSprite)
        .Field("filledLeftStarSprite", &R::filledLeftStarSprite)
        .Field("filledRightStarSprite", &R::filledRightStarSprite)
        .Field("allStars", &R::allStars);
    // btnWatchVideo is a CanvasGroup and not a Button, because the shop changes its alpha as well
    // as whether it can be used.
    r.Add<ShopScreen>("ShopScreen")
        .Field("btnWatchVideo", &ShopScreen::btnWatchVideo)
        .Field("txtWatchVideoReward", &ShopScreen::txtWatchVideoReward)
        .Handler("OnCloseButtonPressed", &ShopScreen::OnCloseButtonPressed)
        .Handler("OnGetFreeGemsButtonPressed", &ShopScreen::OnGetFreeGemsButtonPressed);
}

void RegisterCanvasHelpers(Engine::ComponentTypeRegistry& r) {
    r.Add<CanvasSafeAreaHandler>("CanvasSafeAreaHandler")
        .Field("offsetMin", &CanvasSafeAreaHandler::offsetMin)
        .Field("offsetMax", &CanvasSafeAreaHandler::offsetMax);
    r.Add<CanvasScaleHandler>("CanvasScaleHandler");
    // Its marked flag has no key, as Awake sets it.
    r.Add<DontDestroyOnLoad>("DontDestroyOnLoad");
}

}  // namespace

// Each type is added once across these helpers. A new UI component needs an entry in one of them
// before the registry knows its name.
void RegisterUIComponentTypes(Engine::ComponentTypeRegistry& registry) {
    RegisterController(registry);
    RegisterScreens(registry);
    RegisterSettings(registry);
    RegisterReviewAndShop(registry);
    RegisterCanvasHelpers(registry);
}

}  // namespace Tilvane
