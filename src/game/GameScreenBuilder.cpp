/*
 * Builds the game screen's object tree in code and connects its components to each other. Build
 * makes the managers first, then the controller, the score texts, the clock, the board with its
 * inactive templates, the tray with its slots, the floating score and the pause button. The
 * controller receives its board, score and clock last. The small helpers above the class methods
 * place, stretch and fill the objects, and the template methods can also be called on their own
 * under any parent.
 */
#include "src/game/GameScreenBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/feedback/AudioController.h"
#include "src/feedback/UIFeedback.h"
#include "src/game/Block.h"
#include "src/game/BlockShapePlacementChecker.h"
#include "src/game/BlockShapesController.h"
#include "src/game/BoardGenerator.h"
#include "src/effects/BombAlarm.h"
#include "src/game/Bomb.h"
#include "src/game/BombRingEffect.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreAnimator.h"
#include "src/game/ScoreManager.h"
#include "src/game/ShapeContainer.h"
#include "src/game/TimeModeProgresssBar.h"
#include "src/profile/ProfileManager.h"
#include "src/themes/ThemeManager.h"

namespace Tilvane {

namespace {

// Where Stretch follows, it replaces the position and size given here.
Engine::SceneObject* Rect(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 anchored,
                          Engine::Vector2 size) {
    Engine::SceneObject* o = parent->GetScene()->CreateObject(name, parent, true);
    o->GetRectTransform()->SetAnchoredPosition(anchored);
    o->GetRectTransform()->SetSizeDelta(size);
    return o;
}

// Offsets are measured from the anchors, so zero on both sides makes the object match its parent
// edge to edge, whatever size the parent takes.
void Stretch(Engine::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

Engine::Text* Label(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 anchored,
                    Engine::Vector2 size, int fontSize, const std::string& text) {
    auto* label = Rect(parent, name, anchored, size)->AddComponent<Engine::Text>();
    label->SetFontSize(fontSize);
    label->SetBold(true);
    label->SetText(text);
    return label;
}

// Needs a live ThemeManager, as the instance is used without a check; CreateManagers must
// therefore have run before any picture or template is made.
Engine::Image* Picture(Engine::SceneObject* object, const std::string& themeTag, bool receivesTouches) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(ThemeManager::Instance()->GetThemeSpriteWithTag(themeTag));
    image->SetRaycastTarget(receivesTouches);
    return image;
}

}  // namespace

Engine::SceneObject* GameScreenBuilder::CreateBlockTemplate(Engine::SceneObject* parent) {
    Engine::SceneObject* cell = Rect(parent, "BlockTemplate", {0, 0}, {100, 100});
    // Switched off before the components are added, so that `Block` gets its fields before its
    // creation step can look for them, as with the controller in Build.
    cell->SetActive(false);
    Picture(cell, "EmptyCell", false);
    // The hit area sits on the cell's own object with no offset; GridFitCheck refuses to judge a
    // board whose colliders are placed otherwise.
    auto* collider = cell->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize({100, 100});
    Engine::SceneObject* piece = Rect(cell, "BlockImage", {0, 0}, {100, 100});
    Stretch(piece->GetRectTransform());
    auto* pieceImage = Picture(piece, "", false);
    // Disabled at first, so a new cell shows only its background.
    pieceImage->SetEnabled(false);
    auto* block = cell->AddComponent<Block>();
    // Names the same sprite as the background above. GameProgressTracker writes this tag for a
    // free cell, giving "True-EmptyCell".
    block->defaultSpriteTag = "EmptyCell";
    block->thisCollider = collider;
    block->blockImage = pieceImage;
    return cell;
}

Engine::SceneObject* GameScreenBuilder::CreateBombTemplate(Engine::SceneObject* parent) {
    Engine::SceneObject* bomb = Rect(parent, "BombTemplate", {0, 0}, {100, 100});
    bomb->SetActive(false);
    // The bomb and its parts follow the size of the parent they are placed under, so the 100 by
    // 100 above is only a starting value.
    Stretch(bomb->GetRectTransform());
    Picture(bomb, "Bomb", false);
    Engine::SceneObject* ring = Rect(bomb, "RingParticle", {0, 0}, {100, 100});
    Stretch(ring->GetRectTransform());
    Picture(ring, "BombRing", false);
    ring->AddComponent<BombRingEffect>();
    // The ring and the alarm below each have their own switch, because activating the bomb would
    // otherwise show them at once.
    ring->SetActive(false);
    Engine::SceneObject* alarm = Rect(bomb, "AlarmRing", {0, 0}, {100, 100});
    Stretch(alarm->GetRectTransform());
    Picture(alarm, "BombAlarm", false);
    alarm->AddComponent<BombAlarm>();
    alarm->SetActive(false);
    Engine::SceneObject* counter = Rect(bomb, "txtCounter", {0, 0}, {100, 100});
    Stretch(counter->GetRectTransform());
    auto* text = counter->AddComponent<Engine::Text>();
    text->SetFontSize(50);
    text->SetBold(true);
    auto* component = bomb->AddComponent<Bomb>();
    component->txtCounter = text;
    component->ringParticle = ring;
    component->alarmRing = alarm;
    return bomb;
}

// The slot is not entered in the tray's list; the caller adds it to `allShapeContainers`, as Build
// does.
ShapeContainer* GameScreenBuilder::CreateShapeContainer(Engine::SceneObject* tray, int index, float x, float size) {
    Engine::SceneObject* slot = Rect(tray, "ShapeContainer" + std::to_string(index), {x, 0}, {size, size});
    return slot->AddComponent<ShapeContainer>();
}

Engine::SceneObject* GameScreenBuilder::CreateManagers(Engine::SceneObject* parent) {
    Engine::SceneObject* managers = parent->GetScene()->CreateObject("GameManagers", parent);
    managers->AddComponent<ThemeManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<AudioController>();
    managers->AddComponent<UIFeedback>();
    managers->AddComponent<ProfileManager>();
    managers->AddComponent<GameProgressTracker>();
    return managers;
}

GameScreenBuilder::GameScreen GameScreenBuilder::Build(Engine::SceneObject* canvas,
                                                       std::shared_ptr<GamePlaySettings> settings, int slotCount) {
    GameScreen screen;
    Engine::Scene* scene = canvas->GetScene();
    // Made under the canvas beside the screen root, not inside it, so hiding the root leaves the
    // managers active.
    Engine::SceneObject* managers = CreateManagers(canvas);
    screen.inputManager = managers->GetComponent<InputManager>();

    screen.root = Rect(canvas, "GamePlayScreen", {0, 0}, {1080, 1920});
    // The 1080 by 1920 given above gives way to the canvas's real size.
    Stretch(screen.root->GetRectTransform());
    // The controller goes first so that every component made below finds it and its settings.
    // Made inactive, so that preset settings are in place before its creation step looks for them.
    Engine::SceneObject* controller = scene->CreateObject("GamePlayUI", screen.root);
    controller->SetActive(false);
    screen.gamePlayUI = controller->AddComponent<GamePlayUI>();
    screen.gamePlayUI->gamePlaySettings = settings;
    controller->SetActive(true);

    screen.scoreManager = controller->AddComponent<ScoreManager>();
    screen.scoreManager->txtScore = Label(screen.root, "txtScore", {0, 800}, {600, 140}, 110, "0");
    screen.scoreManager->txtBestScore = Label(screen.root, "txtBestScore", {340, 860}, {320, 70}, 44, "0");

    Engine::SceneObject* timeBar = Rect(screen.root, "TimeModeProgresssBar", {0, 680}, {900, 24});
    auto* barImage = Picture(timeBar, "White", false);
    // A filled image draws only a part of itself, so the bar can get shorter through its fill
    // amount without a change of its rect.
    barImage->SetType(Engine::Image::Type::Filled);
    barImage->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    screen.timer = timeBar->AddComponent<TimeModeProgresssBar>();
    screen.timer->imgTimerBar = barImage;

    Engine::SceneObject* board = Rect(screen.root, "GamePlay", {0, 80}, {1000, 1000});
    Picture(board, "White", false)->SetColor({0.05f, 0.08f, 0.2f, 0.85f});
    screen.gamePlay = board->AddComponent<GamePlay>();
    screen.boardGenerator = board->AddComponent<BoardGenerator>();
    screen.blockRoot = Rect(board, "BlockRoot", {0, 0}, {1000, 1000});
    Engine::SceneObject* templates = Rect(board, "Templates", {0, 0}, {100, 100});
    // Everything under this holder stays inactive in the hierarchy, whatever the templates' own
    // switches say. It hangs beside `blockRoot`, so the templates are not mixed with the children
    // there.
    templates->SetActive(false);
    screen.boardGenerator->blockTemplate = CreateBlockTemplate(templates);
    screen.boardGenerator->blockRoot = screen.blockRoot;
    screen.gamePlay->bombTemplate = CreateBombTemplate(templates);
    screen.gamePlay->boardGenerator = screen.boardGenerator;

    Engine::SceneObject* tray = Rect(screen.root, "ShapeTray", {0, -690}, {1080, kSlotSize});
    screen.tray = tray->AddComponent<BlockShapesController>();
    screen.checker = tray->AddComponent<BlockShapePlacementChecker>();
    screen.tray->blockShapePlacementChecker = screen.checker;
    // Centres the row of slots on the tray. Three slots start at -340 * 2 * 0.5 = -340 and stand
    // at -340, 0 and 340; at 320 wide they leave gaps of 20. A single slot stands at 0.
    const float first = -kSlotSpacing * static_cast<float>(slotCount - 1) * 0.5f;
    for (int i = 0; i < slotCount; ++i) {
        ShapeContainer* slot = CreateShapeContainer(tray, i, first + kSlotSpacing * static_cast<float>(i), kSlotSize);
        screen.slots.push_back(slot);
        // The list runs from left to right, and its length is the slot count that
        // GameProgressTracker checks a saved game against.
        screen.tray->allShapeContainers.emplace_back(slot);
    }
    screen.gamePlay->blockShapeController = screen.tray;

    // The floating "+N": invisible at rest, it pops and fades on "Animate".
    Engine::SceneObject* floating = Rect(screen.root, "ScoreAnimator", {0, 0}, {400, 120});
    auto* floatingText = floating->AddComponent<Engine::Text>();
    floatingText->SetFontSize(72);
    floatingText->SetBold(true);
    // Alpha 0 keeps the text invisible even before the animator has applied a state.
    floatingText->SetColor({1, 1, 1, 0});
    auto* animator = floating->AddComponent<Engine::Animator>();
    Engine::AnimatorState rest{"Rest", 0.0f, false, "", {}};
    // Holds the alpha at 0, from 0 at time 0 to 0 at time 1, so the text is invisible whenever
    // this state plays.
    rest.curves.push_back({Engine::AnimatedProperty::GraphicAlpha, Engine::AnimationCurve::Linear(0, 0, 1, 0)});
    Engine::AnimatorState pop{"Animate", 0.8f, false, "", {}};
    // Over the 0.8 s of the state the alpha falls from 1 to 0, while the next curve grows the
    // scale from 0.8 to 1.2.
    pop.curves.push_back({Engine::AnimatedProperty::GraphicAlpha, Engine::AnimationCurve::EaseInOut(0, 1, 0.8f, 0)});
    pop.curves.push_back({Engine::AnimatedProperty::ScaleUniform, Engine::AnimationCurve::EaseInOut(0, 0.8f, 0.8f, 1.2f)});
    animator->AddState(rest);
    animator->AddState(pop);
    animator->AddTrigger("Animate", "Animate");
    animator->SetDefaultState("Rest");
    screen.scoreAnimator = floating->AddComponent<ScoreAnimator>();
    screen.scoreAnimator->txtAnimatingScore = floatingText;
    screen.scoreAnimator->scoereAnim = animator;
    screen.scoreAnimator->boardArea = board->GetRectTransform();
    screen.scoreAnimator->riseHeight = 0;
    // Equals the scale at which the "Animate" state ends; change the two together.
    screen.scoreAnimator->maxSwell = 1.2f;
    screen.scoreManager->scoreAnimator = screen.scoreAnimator;

    screen.pauseButton = Rect(screen.root, "btnPause", {-430, 830}, {130, 130});
    // The only picture made here that receives touches; the others pass false, so they do not take
    // a touch meant for something else.
    Picture(screen.pauseButton, "White", true)->SetColor({1, 1, 1, 0.25f});
    // A local pointer for the listener to copy. Capturing `screen` by reference would leave the
    // listener with a dead local once Build returns.
    GamePlayUI* ui = screen.gamePlayUI;
    screen.pauseButton->AddComponent<Engine::Button>()->AddListener([ui] { ui->OnPauseButtonPressed(); });

    // Until this reference is set, StartGamePlay refuses to start and SaveProgress returns without
    // writing.
    screen.gamePlayUI->gamePlay = screen.gamePlay;
    screen.gamePlayUI->scoreManager = screen.scoreManager;
    screen.gamePlayUI->timeModeProgresssBar = screen.timer;
    return screen;
}

}  // namespace Tilvane
