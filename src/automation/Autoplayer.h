#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/CommandResult.h"
#include "src/game/GameMode.h"

namespace Engine {
class CommandRegistry;
class LineSource;
}  // namespace Engine

namespace Tilvane {

/// The bot that plays whole games through real pointer events. It starts on the home screen as a player does,
/// taps play and its mode's row on the mode window; then it waits until the game takes input and the
/// tray rests, chooses among the placements that fit (MoveChooser), drags the shape there (DragGesture).
/// When a game ends it answers the windows as a player taps them: on the rescue offer it pays with gems when
/// the balance covers the price and declines otherwise; on the game-over window it reports the game as one
/// JSON line {game, mode, score, moves, lines, seconds, reason, rescued, gems} and taps replay for the next.
/// (Without those windows it reports once the ending's message has run and starts the next game through
/// the controller's reset and start, as the replay button does.) A game the bot could go on with for ever
/// is ended after a number of moves (kMoveLimit) and reported with the reason "MOVE_LIMIT", so that every
/// run finishes. It runs as the command `autoplay-step`, fed by the line source it makes until every game
/// is played.
class Autoplayer {
public:
    /// `moveLimit`: moves after which the bot ends a game itself.
    Autoplayer(int games, GameMode mode, int moveLimit = kMoveLimit)
        : games_(games), mode_(mode), moveLimit_(moveLimit) {}

    GameMode Mode() const { return mode_; }
    bool Finished() const { return played_ >= games_ || failed_; }

    /// Lines "autoplay-step" until the bot has finished.
    static std::unique_ptr<Engine::LineSource> CreateLineSource(std::shared_ptr<Autoplayer> autoplayer);
    /// Adds `autoplay-step` to this launch's commands; the bot must outlive them.
    void Register(Engine::CommandRegistry& commands);
    /// A game of the bot's mode has just been entered.
    void GameStarted();
    /// One step of play: a move, a frame of waiting, or the report of a finished game.
    Engine::CommandResult Step();

    static constexpr const char* kStepCommand = "autoplay-step";
    /// Game seconds without a move, a refill or an ending before the bot reports that the game is stuck.
    static constexpr double kStuckSeconds = 10;
    /// Drops in a row the game may refuse before the bot gives up.
    static constexpr int kMaxRefusedMoves = 3;
    /// Moves after which the bot ends a game itself, unless told otherwise.
    static constexpr int kMoveLimit = 300;

private:
    /// Before the first game: the play button, then the mode's button on the mode window.
    Engine::CommandResult EnterFromHome();
    Engine::CommandResult Wait();
    /// The ending: the message, the rescue offer, the game-over window.
    Engine::CommandResult Ending();
    Engine::CommandResult Move();
    Engine::CommandResult ReportAndReplay(const char* reason);
    nlohmann::ordered_json Report(const char* reason) const;

    int games_;
    GameMode mode_;
    int moveLimit_;
    int played_ = 0;
    bool entered_ = false;
    bool failed_ = false;
    double gameStart_ = 0;
    double lastProgress_ = 0;
    int refusedMoves_ = 0;
    /// The rescue offer of this game has been answered (paid or declined).
    bool answeredRescue_ = false;
    bool rescued_ = false;
    /// This game's game-over window has been reported and its replay tapped.
    bool reported_ = false;
};

}  // namespace Tilvane
