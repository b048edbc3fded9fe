#include "src/automation/Autoplayer.h"

#include "engine/backend/headless/CommandRegistry.h"
#include "engine/backend/headless/LineSource.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "src/automation/ButtonPress.h"
#include "src/automation/DragGesture.h"
#include "src/automation/GameView.h"
#include "src/automation/MoveChooser.h"
#include "src/automation/MoveSettling.h"
#include "src/automation/ShapeFootprint.h"
#include "src/game/Block.h"
#include "src/game/BlockShapesController.h"
#include "src/game/GameOver.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreManager.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"
#include "src/scene/TilvaneScene.h"
#include "src/ui/UIController.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

// The pause the replay button makes between the reset and the new game.
constexpr double kReplayPause = 0.1;

// The buttons the bot taps at the end of a game.
constexpr const char* kPayButton = "BtnRescueWithGems";
constexpr const char* kDeclineButton = "BtnNoThanks";
constexpr const char* kReplayButton = "BtnReplay";
constexpr const char* kCloseAdButton = "BtnCloseHouseAd";
constexpr const char* kHouseAd = "HouseAd";
// The home screen's way to the mode window, whose buttons are "Select" and the mode's name.
constexpr const char* kPlayButton = "BtnPlay";

const char* ReasonName(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::GRID_FILLED:
            return "GRID_FILLED";
        case GameOverReason::TIME_OVER:
            return "TIME_OVER";
        case GameOverReason::BOMB_BLAST:
            return "BOMB_BLAST";
    }
    return "UNKNOWN";
}

class AutoplayLineSource : public Engine::LineSource {
public:
    explicit AutoplayLineSource(std::shared_ptr<Autoplayer> autoplayer)
        : autoplayer_(std::move(autoplayer)) {}
    Status Next(std::string& line, bool /*wait*/) override {
        if (autoplayer_->Finished()) return Status::End;
        line = Autoplayer::kStepCommand;
        return Status::Line;
    }
    const std::string& Error() const override { return error_; }

private:
    std::shared_ptr<Autoplayer> autoplayer_;
    std::string error_;
};

BoardMask ReadBoard() {
    BoardMask board(GameView::BoardSize());
    for (int r = 0; r < board.Size(); ++r)
        for (int c = 0; c < board.Size(); ++c)
            if (const Block* cell = GameView::Cell(r, c); !cell || !cell->isAvailable) board.Take(r, c);
    return board;
}

int Placed() {
    BlockShapesController* tray = GameView::Tray();
    return tray ? tray->GetTotalShapesPlaced() : 0;
}

}  // namespace

std::unique_ptr<Engine::LineSource> Autoplayer::CreateLineSource(std::shared_ptr<Autoplayer> autoplayer) {
    return std::make_unique<AutoplayLineSource>(std::move(autoplayer));
}

void Autoplayer::Register(Engine::CommandRegistry& commands) {
    commands.Register(kStepCommand, "", [this](const Engine::ScriptCommand&) { return Step(); });
}

void Autoplayer::GameStarted() {
    gameStart_ = lastProgress_ = Engine::Time::Now();
    refusedMoves_ = 0;
    answeredRescue_ = rescued_ = reported_ = false;
}

Engine::CommandResult Autoplayer::Step() {
    if (!entered_) return EnterFromHome();
    GamePlayUI* ui = GameView::Controller();
    // Between the replay's reset and its new game the board is gone for a moment.
    if (reported_ && ui && !GameView::HasBoard()) return Engine::CommandResult().ThenFrames(1);
    if (!ui || !GameView::HasBoard()) {
        failed_ = true;
        return Engine::CommandResult::Failure("autoplay: there is no game to play");
    }
    if (ui->IsGameEnding()) return Ending();
    // The replay tapped on the game-over window has started the next game.
    if (reported_) GameStarted();
    if (Placed() >= moveLimit_) return ReportAndReplay("MOVE_LIMIT");
    if (!InputManager::isTouchAvailable || !MoveSettling::TrayAtRest() || !MoveSettling::LinesCleared())
        return Wait();
    return Move();
}

Engine::CommandResult Autoplayer::EnterFromHome() {
    UIController* screens = UIController::Instance();
    if (GameView::Controller() && GameView::HasBoard() && screens && screens->IsGamePlay()) {
        entered_ = true;
        GameStarted();
        return Engine::CommandResult().ThenFrames(1);
    }
    if (InputManager::isTouchAvailable) {
        const std::string select = "Select" + GameModeName(mode_);
        if (ButtonPress::CanPress(select)) return ButtonPress::Press(select);
        if (ButtonPress::CanPress(kPlayButton)) return ButtonPress::Press(kPlayButton);
    }
    return Wait();
}

Engine::CommandResult Autoplayer::Wait() {
    if (MoveSettling::TrayWorkPending()) lastProgress_ = Engine::Time::Now();
    if (Engine::Time::Now() - lastProgress_ > kStuckSeconds) {
        failed_ = true;
        return Engine::CommandResult::Failure("autoplay: the game neither takes a move nor ends");
    }
    return Engine::CommandResult().ThenFrames(1);
}

Engine::CommandResult Autoplayer::Ending() {
    GamePlayUI* ui = GameView::Controller();
    // The reason is on screen for a moment.
    if (ui->IsRoutineRunning(GamePlayUI::kGameOverRoutine)) return Engine::CommandResult().ThenFrames(1);
    UIController* screens = UIController::Instance();
    const bool windows = screens && screens->rescueGameScreen && screens->gameOverScreen;
    if (!windows) return ReportAndReplay(ReasonName(ui->currentGameOverReason));
    const std::string top = screens->Peek();
    if (top == UIController::kRescue && !answeredRescue_) {
        if (!InputManager::isTouchAvailable || !ButtonPress::CanPress(kPayButton)) return Wait();
        answeredRescue_ = true;
        CurrencyManager* currency = CurrencyManager::Instance();
        ProfileManager* profile = ProfileManager::Instance();
        rescued_ = currency && profile &&
                   currency->GetCurrentGemsBalance() >= profile->GetAppSettings().rescueGameGemsAmount;
        return ButtonPress::Press(rescued_ ? kPayButton : kDeclineButton);
    }
    if (top == screens->gameOverScreen->Name() && !reported_) {
        // Reported once the game's gems are paid, when the window takes touches again.
        const GameOver* window = screens->gameOverScreen->GetComponent<GameOver>();
        if (!InputManager::isTouchAvailable || !ButtonPress::CanPress(kReplayButton) ||
            (window && window->IsInvoking(GameOver::kRewardOperation)))
            return Wait();
        reported_ = true;
        ++played_;
        Engine::CommandResult result =
            Engine::CommandResult::Answer(Report(ReasonName(ui->currentGameOverReason)));
        if (Finished()) return result;
        return result.Then([] { return ButtonPress::Press(kReplayButton); });
    }
    // The full-screen ad of a game over closes by its button once its countdown has run.
    if (ButtonPress::CanPress(kCloseAdButton)) {
        if (!InputManager::isTouchAvailable) return Wait();
        return ButtonPress::Press(kCloseAdButton);
    }
    // A window over them that the bot has no answer for (the review question): the back key closes it.
    if (top != UIController::kRescue && top != screens->gameOverScreen->Name() && top != UIController::kGamePlay &&
        top != kHouseAd && InputManager::isTouchAvailable) {
        Engine::Input::QueueBack();
        return Engine::CommandResult().ThenSeconds(0.5);
    }
    // A rescue paid and on its way, a window opening or closing.
    return Wait();
}

Engine::CommandResult Autoplayer::Move() {
    GamePlayUI* ui = GameView::Controller();
    const int orientations = ui && ui->currentModeSettings.allowRotation ? 4 : 1;
    std::vector<MoveChooser::Shape> shapes;
    for (int i = 0; i < GameView::SlotCount(); ++i)
        if (const BlockShape* shape = GameView::HeldShape(i)) {
            MoveChooser::Shape seen{i, {}};
            for (int turns = 0; turns < orientations; ++turns)
                seen.orientations.push_back(ShapeFootprint::Of(*shape, turns));
            shapes.push_back(std::move(seen));
        }
    std::optional<MoveChooser::Move> move = MoveChooser::Choose(ReadBoard(), shapes);
    // Nothing fits, or the tray waits for its refill: the game's own fit check decides what comes next.
    if (!move) return Wait();

    std::string error;
    std::optional<DragGesture> gesture = DragGesture::Plan(move->slot, move->row, move->column, error);
    if (!gesture) {
        failed_ = true;
        return Engine::CommandResult::Failure("autoplay: " + error);
    }
    // A turn first; the shape settles back in its slot before the bot looks again.
    if (move->turns > 0) return gesture->Tap();
    const int before = Placed();
    return gesture->Perform(true, [this, before] {
        if (Placed() > before) {
            refusedMoves_ = 0;
            lastProgress_ = Engine::Time::Now();
        } else if (++refusedMoves_ >= kMaxRefusedMoves) {
            failed_ = true;
            return Engine::CommandResult::Failure("autoplay: the game refused the bot's moves");
        }
        return Engine::CommandResult();
    });
}

Json Autoplayer::Report(const char* reason) const {
    GamePlayUI* ui = GameView::Controller();
    return Json{
        {"game", played_},
        {"mode", GameModeName(mode_)},
        {"score", ui && ui->scoreManager ? ui->scoreManager->GetScore() : 0},
        {"moves", Placed()},
        {"lines", ui ? ui->totalLinesCompleted : 0},
        {"seconds", Engine::SceneInspector::Rounded(Engine::Time::Now() - gameStart_, 3)},
        {"reason", reason},
        {"rescued", rescued_},
        {"gems", CurrencyManager::Instance() ? CurrencyManager::Instance()->GetCurrentGemsBalance() : 0},
    };
}

Engine::CommandResult Autoplayer::ReportAndReplay(const char* reason) {
    ++played_;
    Engine::CommandResult result = Engine::CommandResult::Answer(Report(reason));
    if (Finished()) return result;
    // The game is given up, not left for later: its saved game goes with it.
    if (GameProgressTracker* tracker = GameProgressTracker::Instance()) tracker->ClearProgressData();
    if (GamePlayUI* ui = GameView::Controller()) ui->ResetGame();
    result.ThenSeconds(kReplayPause).Then([this] {
        if (!TilvaneScene::EnterGame(mode_)) {
            failed_ = true;
            return Engine::CommandResult::Failure("autoplay: the next game did not start");
        }
        GameStarted();
        return Engine::CommandResult();
    });
    return result;
}

}  // namespace Tilvane
