/*
 * Tells the component registry which game types a window file can name, which of their members it
 * can set and which methods its buttons can call. Each entry ties a string to a C++ type, member
 * or method, so the strings are a contract with the files: a member can be renamed freely in C++,
 * but a changed string no longer matches files written with the old one. The types are split into
 * four groups, and the one public function runs them all on the same registry.
 */
#include "src/game/GameComponentTypes.h"

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "src/game/Block.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/game/Bomb.h"
#include "src/game/BombRingEffect.h"
#include "src/game/GameOver.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InGameMessage.h"
#include "src/game/InputManager.h"
#include "src/game/PauseGame.h"
#include "src/game/RescueGame.h"
#include "src/game/LinesClearedLabel.h"
#include "src/game/ScoreAnimator.h"
#include "src/game/ScoreManager.h"
#include "src/game/ShapeContainer.h"
#include "src/game/TimeModeProgresssBar.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
namespace Tilvane {

namespace {

// The board, its cells and the bombs. Only what a file has to supply is listed; state that changes
// during play stays out.
void RegisterBoard(Engine::ComponentTypeRegistry& r) {
    r.Add<GamePlay>("GamePlay")
        .Field("boardGenerator", &GamePlay::boardGenerator)
        .Field("blockShapeController", &GamePlay::blockShapeController)
        .Field("bombTemplate", &GamePlay::bombTemplate);
    r.Add<BoardGenerator>("BoardGenerator")
        .Field("blockTemplate", &BoardGenerator::blockTemplate)
        .Field("blockRoot", &BoardGenerator::blockRoot);
    r.Add<Block>("Block")
        .Field("defaultSpriteTag", &Block::defaultSpriteTag)
        .Field("thisCollider", &Block::thisCollider)
        .Field("blockImage", &Block::blockImage);
    // The remaining count is not a field here, so a bomb holds the member's default of 9 until
    // SetCounter gives it another.
    r.Add<Bomb>("Bomb")
        .Field("txtCounter", &Bomb::txtCounter)
        .Field("ringParticle", &Bomb::ringParticle)
        .Field("alarmRing", &Bomb::alarmRing);
    // Added without fields, since the pulse's scales and duration are fixed in its code; the entry
    // only makes the name known.
    r.Add<BombRingEffect>("BombRingEffect");
}

// The tray of shapes. The placement checker has no settings of its own, but the controller has a
// field for it, so a file has to be able to name both.
void RegisterTray(Engine::ComponentTypeRegistry& r) {
    r.Add<BlockShapePlacementChecker>("BlockShapePlacementChecker");
    r.Add<BlockShapesController>("BlockShapesController")
        .Field("allShapeContainers", &BlockShapesController::allShapeContainers)
        .Field("blockShapePlacementChecker", &BlockShapesController::blockShapePlacementChecker)
        .Field("shapeInactiveScale", &BlockShapesController::shapeInactiveScale);
    r.Add<ShapeContainer>("ShapeContainer").Field("blockParent", &ShapeContainer::blockParent);
}

// The game's controller, the score displays, the time bar and helpers. The last three types are
// added by name alone: a file can place them but has nothing to set on them through this table.
void RegisterController(Engine::ComponentTypeRegistry& r) {
    r.Add<GamePlayUI>("GamePlayUI")
        .Field("gamePlay", &GamePlayUI::gamePlay)
        .Field("scoreManager", &GamePlayUI::scoreManager)
        .Field("timeModeProgresssBar", &GamePlayUI::timeModeProgresssBar)
        .Field("inGameMessage", &GamePlayUI::inGameMessage)
        .Handler("OnPauseButtonPressed", &GamePlayUI::OnPauseButtonPressed);
    r.Add<ScoreManager>("ScoreManager")
        .Field("txtScore", &ScoreManager::txtScore)
        .Field("txtBestScore", &ScoreManager::txtBestScore)
        .Field("scoreIterationWait", &ScoreManager::scoreIterationWait)
        .Field("scoreAnimator", &ScoreManager::scoreAnimator);
    r.Add<ScoreAnimator>("ScoreAnimator")
        .Field("txtAnimatingScore", &ScoreAnimator::txtAnimatingScore)
        .Field("scoereAnim", &ScoreAnimator::scoereAnim)
        .Field("boardArea", &ScoreAnimator::boardArea)
        .Field("riseHeight", &ScoreAnimator::riseHeight)
        .Field("maxSwell", &ScoreAnimator::maxSwell);
    r.Add<TimeModeProgresssBar>("TimeModeProgresssBar")
        .Field("imgTimerBar", &TimeModeProgresssBar::imgTimerBar)
        .Field("txtTimer", &TimeModeProgresssBar::txtTimer);
    r.Add<InputManager>("InputManager");
    r.Add<LinesClearedLabel>("LinesClearedLabel");
    r.Add<GameProgressTracker>("GameProgressTracker");
}

/// A curve written as its keys: [[time, value], [time, value, inTangent, outTangent], ...].
std::string ReadCurve(Engine::AnimationCurve& curve, const Engine::SceneJson& value) {
    // An empty result means success, any other text is the fault. The curve is assigned only after
    // the last key has been read, so a faulty array leaves the earlier curve as it was.
    if (!value.is_array()) return "expected an array of keys [time, value]";
    std::vector<Engine::AnimationCurve::Key> keys;
    for (const Engine::SceneJson& key : value) {
        std::vector<float> numbers;
        // `numbers` starts empty for each key, and a fault in reading one key ends the whole read
        // with that key's message.
        if (std::string fault = Engine::FieldCodec::Read(key, numbers); !fault.empty()) return fault;
        // Tangents come as a pair or not at all: [0.5, 1] and [0.5, 1, 2, 0] pass, while [0.5, 1,
        // 2] is refused because it would leave the outgoing tangent open.
        if (numbers.size() != 2 && numbers.size() != 4) return "a key is [time, value] or [time, value, in, out]";
        // A short key gets 0 for both tangents, so [0.3, 1] becomes time 0.3, value 1, in 0, out
        // 0.
        keys.push_back({numbers[0], numbers[1], numbers.size() == 4 ? numbers[2] : 0,
                        numbers.size() == 4 ? numbers[3] : 0});
    }
    // Keys are passed on in the file's order without sorting or a check of their times; an empty
    // array gives a curve built from no keys.
    curve = Engine::AnimationCurve(std::move(keys));
    return {};
}

// The windows and messages around the end of a game and the pause, most of them with handlers that
// their buttons call by name.
void RegisterEnding(Engine::ComponentTypeRegistry& r) {
    // The curve needs a custom reader because a file writes it as an array of keys; ReadCurve's
    // fault text is handed back unchanged. The context goes unused, since a curve is made of
    // numbers alone.
    r.Add<InGameMessage>("InGameMessage")
        .Custom("animationCurve",
                [](InGameMessage& m, const Engine::SceneJson& v, Engine::FieldContext&) {
                    return ReadCurve(m.animationCurve, v);
                })
        .Field("messageView", &InGameMessage::messageView)
        .Field("txtMessageText", &InGameMessage::txtMessageText);
    r.Add<RescueGame>("RescueGame")
        .Field("txtTitle", &RescueGame::txtTitle)
        .Field("gemsIcon", &RescueGame::gemsIcon)
        .Field("txtRescueGemAmount", &RescueGame::txtRescueGemAmount)
        .Field("BtnRescueWithAds", &RescueGame::BtnRescueWithAds)
        .Field("rescueVideoTag", &RescueGame::rescueVideoTag)
        .Handler("OnContinueWithGemsButtonPressed", &RescueGame::OnContinueWithGemsButtonPressed)
        .Handler("OnContinueWithWatchVideoButtonPressed", &RescueGame::OnContinueWithWatchVideoButtonPressed)
        .Handler("OnCloseButtonPressed", &RescueGame::OnCloseButtonPressed);
    // The reward, the line total and the game-over number are not listed: SetGameData works them
    // out at each showing, so a value from a file would be overwritten.
    r.Add<GameOver>("GameOver")
        .Field("txtGameOveTitle", &GameOver::txtGameOveTitle)
        .Field("txtScore", &GameOver::txtScore)
        .Field("txtBestScore", &GameOver::txtBestScore)
        .Field("rewardPanel", &GameOver::rewardPanel)
        .Field("txtReward", &GameOver::txtReward)
        .Field("gemImage", &GameOver::gemImage)
        .Field("rewardAnimation", &GameOver::rewardAnimation)
        .Field("highScoreParticle", &GameOver::highScoreParticle)
        .Handler("OnHomeButtonPressed", &GameOver::OnHomeButtonPressed)
        .Handler("OnReplayButtonPressed", &GameOver::OnReplayButtonPressed)
        .Handler("OnContinueButtonPressed", &GameOver::OnContinueButtonPressed);
    r.Add<PauseGame>("PauseGame")
        .Handler("OnResumeButtonPressed", &PauseGame::OnResumeButtonPressed)
        .Handler("OnCloseButtonPressed", &PauseGame::OnCloseButtonPressed)
        .Handler("OnRestartButtonPressed", &PauseGame::OnRestartButtonPressed)
        .Handler("OnHomeButtonPressed", &PauseGame::OnHomeButtonPressed);
}

}  // namespace

// Has to run before a window file naming these types is loaded. A new component belongs in one of
// the four groups; a new group also needs its call here.
void RegisterGameComponentTypes(Engine::ComponentTypeRegistry& registry) {
    RegisterBoard(registry);
    RegisterTray(registry);
    RegisterController(registry);
    RegisterEnding(registry);
}

}  // namespace Tilvane
