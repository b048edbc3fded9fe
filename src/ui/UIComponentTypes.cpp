#include "src/ui/UIComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/ui/CanvasSafeAreaHandler.h"
#include "src/ui/CanvasScaleHandler.h"
#include "src/ui/CommonMessageScreen.h"
#include "src/ui/DontDestroyOnLoad.h"
#include "src/ui/HomeScreen.h"
#include "src/ui/OptionPanel.h"
#include "src/ui/SelectMode.h"
#include "src/ui/SettingButton.h"
#include "src/ui/ShopButton.h"
#include "src/ui/TipView.h"
#include "src/ui/UIController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/game/GamePlayUI.h"
namespace Tilvane {

namespace {

void RegisterController(Engine::ComponentTypeRegistry& r) {
    using U = UIController;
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
    r.Add<SelectMode>("SelectMode")
        .Handler("OnClassicModeButtonPressed", &SelectMode::OnClassicModeButtonPressed)
        .Handler("OnTimeModeButtonPressed", &SelectMode::OnTimeModeButtonPressed)
        .Handler("OnBlastModeButtonPressed", &SelectMode::OnBlastModeButtonPressed)
        .Handler("OnAdvanceModeButtonPressed", &SelectMode::OnAdvanceModeButtonPressed)
        .Handler("OnCloseButtonPressed", &SelectMode::OnCloseButtonPressed);
    using M = CommonMessageScreen;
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
    r.Add<OptionPanel>("OptionPanel")
        .Field("themeSettingButton", &OptionPanel::themeSettingButton)
        .Handler("OnSettingsButtonPressed", &OptionPanel::OnSettingsButtonPressed)
        .Handler("OnShopButtonPressed", &OptionPanel::OnShopButtonPressed)
        .Handler("OnSelectLangaugeButtonPressed", &OptionPanel::OnSelectLangaugeButtonPressed)
        .Handler("OnRateButtonPressed", &OptionPanel::OnRateButtonPressed)
        .Handler("OnThemeButtonPressed", &OptionPanel::OnThemeButtonPressed);
    r.Add<SettingButton>("SettingButton").Field("btnSetting", &SettingButton::btnSetting);
    r.Add<ShopButton>("ShopButton").Field("btnShop", &ShopButton::btnShop);
    r.Add<TipView>("TipView").Field("tipContent", &TipView::tipContent).Field("txtTip", &TipView::txtTip);
}

void RegisterCanvasHelpers(Engine::ComponentTypeRegistry& r) {
    r.Add<CanvasSafeAreaHandler>("CanvasSafeAreaHandler")
        .Field("offsetMin", &CanvasSafeAreaHandler::offsetMin)
        .Field("offsetMax", &CanvasSafeAreaHandler::offsetMax);
    r.Add<CanvasScaleHandler>("CanvasScaleHandler");
    r.Add<DontDestroyOnLoad>("DontDestroyOnLoad");
}

}  // namespace

void RegisterUIComponentTypes(Engine::ComponentTypeRegistry& registry) {
    RegisterController(registry);
    RegisterScreens(registry);
    RegisterCanvasHelpers(registry);
}

}  // namespace Tilvane
