#include "src/automation/GameStateDump.h"

#include <memory>

#include "engine/backend/headless/DumpRegistry.h"
#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/automation/GameView.h"
#include "src/automation/PlayedSoundsRecorder.h"
#include "src/automation/ShapeFootprint.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/game/GamePlay.h"
#include "src/game/GamePlayUI.h"
#include "src/game/InputManager.h"
#include "src/game/ScoreManager.h"
#include "src/profile/ProfileManager.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

Json IdList(const std::vector<int>& ids) {
    Json list = Json::array();
    for (int id : ids) list.push_back(id);
    return list;
}

void CollectButtons(const Engine::SceneObject* object, std::vector<Engine::Button*>& out) {
    if (!object->ActiveSelf() || object->IsDestroyRequested()) return;
    for (Engine::Button* b : object->GetComponents<Engine::Button>()) out.push_back(b);
    for (size_t i = 0; i < object->ChildCount(); ++i) CollectButtons(object->Child(i), out);
}

// Whether a tap at the button's centre would land on it: nothing else on top, and no other button between
// the element hit and the button.
bool TapReaches(Engine::Button* button, const Engine::PointerDispatcher& dispatcher, const Engine::Canvas& canvas) {
    auto rect = Engine::SceneInspector::CanvasRect(*button->GetSceneObject());
    if (!rect) return false;
    const Engine::SceneObject* hit = dispatcher.Raycast(canvas.CanvasTopLeftToScreen(rect->Center()));
    for (; hit; hit = hit->Parent())
        if (hit->GetComponent<Engine::Button>()) return hit == button->GetSceneObject();
    return false;
}

const char* KindName(Engine::VibrationRecord::Kind kind) {
    switch (kind) {
        case Engine::VibrationRecord::Kind::OneShot: return "oneShot";
        case Engine::VibrationRecord::Kind::Pattern: return "pattern";
        case Engine::VibrationRecord::Kind::Cancel: return "cancel";
    }
    return "unknown";
}

void RegisterBoard(Engine::DumpRegistry& dump) {
    dump.Add("mode", [] {
        GamePlayUI* ui = GameView::Controller();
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
        if (GamePlay* board = GameView::Board())
            for (const BombInfo& b : board->GetAllBombInfo())
                bombs.push_back(Json{{"rowId", b.rowId}, {"columnId", b.columnId}, {"remainCounter", b.remainCounter}});
        return bombs;
    });
    dump.Add("highlightingRows", [] {
        GamePlay* board = GameView::Board();
        return board ? IdList(board->highlightingRows) : Json::array();
    });
    dump.Add("highlightingColumns", [] {
        GamePlay* board = GameView::Board();
        return board ? IdList(board->highlightingColumns) : Json::array();
    });
    dump.Add("tray", [] {
        Json slots = Json::array();
        for (int i = 0; i < GameView::SlotCount(); ++i) slots.push_back(GameStateDump::Slot(GameView::HeldShape(i)));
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
    // The gems balance arrives with the currency; until then the game screen shows 0.
    dump.Add("gems", [] { return Json(0); });
    dump.Add("timer", [] {
        GamePlayUI* ui = GameView::Controller();
        return Json(ui ? ui->GetRemainingTimer() : 0);
    });
    dump.Add("inputOpen", [] { return Json(InputManager::isTouchAvailable); });
    dump.Add("buttons", [] { return GameStateDump::Buttons(); });
}

}  // namespace

std::string GameStateDump::RowText(int row) {
    std::string text;
    GamePlay* board = GameView::Board();
    if (!board) return text;
    for (const auto& cell : board->GetEntireRow(row)) {
        if (!text.empty()) text += ",";
        if (!cell) continue;
        text += cell->isAvailable ? "True-" : "False-";
        text += cell->assignedSpriteTag;
    }
    return text;
}

Json GameStateDump::Slot(const BlockShape* shape) {
    if (!shape) return nullptr;
    Json cells = Json::array();
    for (const CellOffset& cell : ShapeFootprint::Of(*shape)) cells.push_back(Json::array({cell.row, cell.column}));
    const auto* group = shape->GetComponent<Engine::CanvasGroup>();
    return Json{
        {"isAdvanceShape", shape->isAdvanceShape},
        {"shapeName", shape->GetSceneObject()->Name()},
        {"shapeRotation", Engine::SceneInspector::Rounded(Engine::NormalizeDegrees(shape->GetTransform()->LocalEulerAngles().z), 3)},
        {"opacity", Engine::SceneInspector::Rounded(group ? group->Alpha() : 1.0, 3)},
        {"cells", cells},
    };
}

Json GameStateDump::Buttons() {
    Json names = Json::array();
    Engine::Scene* scene = Engine::Scene::Active();
    Engine::PointerDispatcher* dispatcher = Engine::PointerDispatcher::Current();
    Engine::Canvas* canvas = Engine::Canvas::Main();
    if (!scene || !dispatcher || !dispatcher->Enabled() || !canvas) return names;
    std::vector<Engine::Button*> buttons;
    for (size_t i = 0; i < scene->RootCount(); ++i) CollectButtons(scene->RootAt(i), buttons);
    for (Engine::Button* b : buttons)
        if (b->IsActiveAndEnabled() && b->IsInteractable() && TapReaches(b, *dispatcher, *canvas))
            names.push_back(b->GetSceneObject()->Name());
    return names;
}

Json GameStateDump::NewHaptics(size_t& reported) {
    const auto& records = Engine::Vibrator::Records();
    // Someone cleared the records since: all of them are new.
    if (reported > records.size()) reported = 0;
    Json list = Json::array();
    for (size_t i = reported; i < records.size(); ++i) {
        const Engine::VibrationRecord& r = records[i];
        Json entry{{"kind", KindName(r.kind)}};
        if (r.kind == Engine::VibrationRecord::Kind::OneShot) entry["milliseconds"] = r.milliseconds;
        if (r.kind == Engine::VibrationRecord::Kind::Pattern) {
            entry["timings"] = r.timings;
            entry["amplitudes"] = r.amplitudes;
            entry["repeat"] = r.repeat;
        }
        list.push_back(std::move(entry));
    }
    reported = records.size();
    return list;
}

void GameStateDump::Register(Engine::DumpRegistry& dump, PlayedSoundsRecorder& sounds) {
    // The screen stack and the popup queue report themselves once the screens exist.
    if (!dump.Contains("screenStack")) dump.Add("screenStack", [] { return Json::array(); });
    if (!dump.Contains("popupQueue")) dump.Add("popupQueue", [] { return Json::array(); });
    RegisterBoard(dump);
    RegisterGame(dump);
    dump.Add("sounds", [&sounds] { return Json(sounds.Take()); });
    auto reported = std::make_shared<size_t>(Engine::Vibrator::Records().size());
    dump.Add("haptics", [reported] { return GameStateDump::NewHaptics(*reported); });
}

}  // namespace Tilvane
