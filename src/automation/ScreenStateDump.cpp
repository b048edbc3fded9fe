/*
 * Registers fields as callbacks that look up their source when they run, so registering needs no
 * UI controller to exist.
 */
#include "src/automation/ScreenStateDump.h"

#include <nlohmann/json.hpp>

#include "engine/backend/headless/DumpRegistry.h"
#include "engine/platform/Application.h"
#include "src/ui/UIController.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

Json List(const std::vector<std::string>& names) {
    // A default Json is null, so without this an empty list would not be dumped as an array.
    Json list = Json::array();
    for (const auto& name : names) list.push_back(name);
    return list;
}

}  // namespace

void ScreenStateDump::Register(Engine::DumpRegistry& dump) {
    dump.Add("screenStack", [] {
        UIController* ui = UIController::Instance();
        // Without a controller the field is still an array, only empty.
        return ui ? List(ui->screenStack) : Json::array();
    });
    dump.Add("popupQueue", [] {
        UIController* ui = UIController::Instance();
        return ui ? List(ui->orderedPopupStack) : Json::array();
    });
    dump.Add("movedToBackground", [] { return Json(Engine::Application::MoveTaskToBackCount()); });
}

}  // namespace Tilvane
