/*
 * Publishes the running game's state as named JSON fields, each backed by a function that looks up
 * the parts it needs when it is called. Register adds the board's fields first and the score and
 * session fields after them, which gives the order the header lists. Lookups go through GameView
 * or the managers' instances, and a missing part becomes null, zero, false or an empty array, so
 * the fields can also be read before a game.
 */
#include "src/automation/GameStateDump.h"

#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "src/automation/GameView.h"
#include "src/automation/ShapeFootprint.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/GameProgressTracker.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreManager.h"
#include "src/profile/CurrencyManager.h"
#include "src/profile/ProfileManager.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

// Starting from an explicit array matters for an empty list: a default-constructed value would be
// written as null, not as [].
Json IdList(const std::vector<int>& ids) {
    Json list = Json::array();
    for (int id : ids) list.push_back(id);
    return list;
}

void RegisterBoard(Engine::DumpRegistry& dump) {
    dump.Add("mode", [] {
        GamePlayUI* ui = GameView::Controller();
        // The tutorial is tested first, so its board decides the mode whatever the controller's
        // current mode says, and even when there is no controller.
        if (GameView::TutorialBoard()) return Json(GameModeName(GameMode::Tutorial));
        // A controller can be there before a board has been built; the mode is null until then.
        return GameView::HasBoard() && ui ? Json(GameModeName(ui->currentGameMode)) : Json(nullptr);
    });
    dump.Add("boardSize", [] { return Json(GameView::BoardSize()); });
    dump.Add("gridData", [] {
        Json rows = Json::array();
        for (int r = 0; r < GameView::BoardSize(); ++r) rows.push_back(GameStateDump::RowText(r));
        return rows;
    });
    dump.Add("bombs", [] {
        Json bombs = Json::array();
        // GameBoard is null while the tutorial's board is played, so the list is empty there.
        if (GamePlay* board = GameView::GameBoard())
            for (const BombInfo& b : board->GetAllBombInfo())
                bombs.push_back(
                    Json{{"rowId", b.rowId}, {"columnId", b.columnId}, {"remainCounter", b.remainCounter}});
        return bombs;
    });
    dump.Add("highlightingRows", [] {
        BoardRules* board = GameView::Board();
        return board ? IdList(board->highlightingRows) : Json::array();
    });
    dump.Add("highlightingColumns", [] {
        BoardRules* board = GameView::Board();
        return board ? IdList(board->highlightingColumns) : Json::array();
    });
    dump.Add("tray", [] {
        Json slots = Json::array();
        // An empty slot still adds an entry, which keeps the array index equal to the slot number
        // that `drag` takes: with only the middle of three slots empty the result is shape, null,
        // shape.
        for (int i = 0; i < GameView::SlotCount(); ++i)
            slots.push_back(GameStateDump::Slot(GameView::HeldShape(i)));
        return slots;
    });
}

void RegisterGame(Engine::DumpRegistry& dump) {
    dump.Add("score", [] {
        GamePlayUI* ui = GameView::Controller();
        return Json(ui && ui->scoreManager ? ui->scoreManager->GetScore() : 0);
    });
    dump.Add("bestScore", [] {
        GamePlayUI* ui = GameView::Controller();
        ProfileManager* profile = ProfileManager::Instance();
        // Best scores are kept per mode, so the controller is needed for the mode as well as the
        // profile for the score.
        return Json(ui && profile ? profile->GetBestScore(ui->currentGameMode) : 0);
    });
    dump.Add("linesCompleted", [] {
        GamePlayUI* ui = GameView::Controller();
        return Json(ui ? ui->totalLinesCompleted : 0);
    });
    dump.Add("rescueDone", [] {
        GamePlayUI* ui = GameView::Controller();
        return Json(ui && ui->rescueDone);
    });
    dump.Add("gems", [] {
        CurrencyManager* currency = CurrencyManager::Instance();
        return Json(currency ? currency->GetCurrentGemsBalance() : 0);
    });
    dump.Add("timer", [] {
        GamePlayUI* ui = GameView::Controller();
        return Json(ui ? ui->GetRemainingTimer() : 0);
    });
    dump.Add("inputOpen", [] { return Json(InputManager::isTouchAvailable); });
}

}  // namespace

std::string GameStateDump::RowText(int row) {
    BoardRules* board = GameView::Board();
    return board ? GameProgressTracker::GetRowText(*board, row) : std::string();
}

Json GameStateDump::Slot(const BlockShape* shape) {
    // The null pointer converts to a JSON null.
    if (!shape) return nullptr;
    Json cells = Json::array();
    // Each cell is a [row, column] pair, in the order the footprint gives them.
    for (const CellOffset& cell : ShapeFootprint::Of(*shape))
        cells.push_back(Json::array({cell.row, cell.column}));
    // A shape without a canvas group has nothing to fade it and is reported with opacity 1.
    const auto* group = shape->GetComponent<Engine::CanvasGroup>();
    return Json{
        {"isAdvanceShape", shape->isAdvanceShape},
        {"shapeName", shape->GetSceneObject()->Name()},
        {"shapeRotation", Engine::SceneInspector::Rounded(
                              Engine::NormalizeDegrees(shape->GetTransform()->LocalEulerAngles().z), 3)},
        {"opacity", Engine::SceneInspector::Rounded(group ? group->Alpha() : 1.0, 3)},
        {"cells", cells},
    };
}

void GameStateDump::Register(Engine::DumpRegistry& dump) {
    // Swapping these two calls would change the order of the fields.
    RegisterBoard(dump);
    RegisterGame(dump);
}

}  // namespace Tilvane
