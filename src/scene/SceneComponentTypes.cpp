/*
 * Gathers the component types that window files can name into one registry. The registry is passed
 * through the engine's registration function and those of the subsystems, and four more types are
 * then added directly. TilvaneScene::ComponentTypes runs this when its static registry is first
 * needed and hands the result to the window loader.
 */
#include "src/scene/SceneComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/scenefile/EngineComponentTypes.h"
#include "src/ads/AdsComponentTypes.h"
#include "src/effects/EffectsComponentTypes.h"
#include "src/feedback/FeedbackComponentTypes.h"
#include "src/game/GameComponentTypes.h"
#include "src/leaderboard/LeaderboardComponentTypes.h"
#include "src/localization/LocalizationComponentTypes.h"
#include "src/profile/ProfileComponentTypes.h"
#include "src/profile/ProfileManager.h"
#include "src/scene/BoardPanelFitter.h"
#include "src/scene/GameModeLabel.h"
#include "src/themes/ThemeComponentTypes.h"
#include "src/themes/ThemeManager.h"
#include "src/tutorial/TutorialComponentTypes.h"
#include "src/ui/UIComponentTypes.h"

#include "engine/ui/Text.h"
namespace Tilvane {

void RegisterSceneComponentTypes(Engine::ComponentTypeRegistry& registry) {
    Engine::RegisterEngineComponentTypes(registry);
    RegisterGameComponentTypes(registry);
    RegisterUIComponentTypes(registry);
    Localization::RegisterLocalizationComponentTypes(registry);
    RegisterProfileComponentTypes(registry);
    Tutorial::RegisterTutorialComponentTypes(registry);
    RegisterThemeComponentTypes(registry);
    RegisterFeedbackComponentTypes(registry);
    RegisterEffectsComponentTypes(registry);
    Ads::RegisterAdsComponentTypes(registry);
    RegisterLeaderboardComponentTypes(registry);
    // The text is the name a window file uses for the type, so changing it cuts off the files that
    // use it.
    registry.Add<ProfileManager>("ProfileManager");
    registry.Add<ThemeManager>("ThemeManager");
    registry.Add<BoardPanelFitter>("BoardPanelFitter").Field("margin", &BoardPanelFitter::margin);
    // The field may be left out of a file: GameModeLabel::Awake then takes the text of its own
    // object.
    registry.Add<GameModeLabel>("GameModeLabel").Field("txtMode", &GameModeLabel::txtMode);
}

}  // namespace Tilvane
