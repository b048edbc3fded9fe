/*
 * Converts a saved game to JSON text and back, with the same keys in both directions. Reading
 * passes one error string through all the steps: once it is set, the remaining lists are skipped,
 * and Read returns nothing instead of a partly filled record.
 */
#include "src/game/ProgressDataJson.h"

#include <nlohmann/json.hpp>

#include "src/utils/JsonFieldReader.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

/// Reads an array field whose entries are read by `entry`; a missing field stays empty.
template <class T, class ReadEntry>
void ReadArray(const Json& root, const char* key, std::vector<T>& out, std::string& error, ReadEntry entry) {
    auto it = root.find(key);
    // An error from an earlier field also ends the read here, so this list cannot replace its
    // message.
    if (it == root.end() || it->is_null() || !error.empty()) return;
    if (!it->is_array()) {
        error = std::string(key) + " must be a list";
        return;
    }
    for (size_t i = 0; i < it->size() && error.empty(); ++i) {
        // Names the entry in error messages: the second shape is "currentShapesInfo[1]".
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        const Json& item = (*it)[i];
        T value{};
        if (item.is_object())
            entry(Utils::JsonFieldReader(item, path, error), value);
        else
            error = path + " must be an object";
        // An entry that failed is added too, but the loop then ends and Read drops the whole
        // record.
        out.push_back(std::move(value));
    }
}

}  // namespace

std::string ProgressDataJson::Write(const ProgressData& data) {
    // Starts as an explicit array, because a default Json is null and an empty board would be
    // written as null instead of [].
    Json rows = Json::array();
    for (const std::string& row : data.gridData) rows.push_back(row);
    Json shapes = Json::array();
    for (const ShapeInfo& s : data.currentShapesInfo)
        shapes.push_back(Json{{"isAdvanceShape", s.isAdvanceShape},
                              {"shapeName", s.shapeName},
                              {"shapeRotation", s.shapeRotation}});
    Json bombs = Json::array();
    for (const BombInfo& b : data.allBombInfo)
        bombs.push_back(
            Json{{"rowId", b.rowId}, {"columnId", b.columnId}, {"remainCounter", b.remainCounter}});
    // The ordered JSON type keeps the keys in the order listed here.
    Json record{{"gridData", rows},
                {"currentShapesInfo", shapes},
                {"allBombInfo", bombs},
                {"score", data.score},
                {"totalLinesCompleted", data.totalLinesCompleted},
                {"rescueDone", data.rescueDone},
                {"remainingTimer", data.remainingTimer},
                {"totalShapesPlaced", data.totalShapesPlaced}};
    // Throws if a text in the record is not valid UTF-8.
    return record.dump();
}

std::optional<ProgressData> ProgressDataJson::Read(const std::string& text, std::string& error) {
    error.clear();
    // The false turns parse exceptions off: malformed text gives a discarded value, which the next
    // test catches along with valid JSON that is not an object, such as a bare number.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ProgressData data;
    if (auto it = root.find("gridData"); it != root.end() && !it->is_null()) {
        if (!it->is_array()) error = "gridData must be a list of texts";
        // The error test comes first, so a gridData of the wrong type is never indexed, and the
        // first row that is not a text ends the loop.
        for (size_t i = 0; error.empty() && i < it->size(); ++i) {
            if ((*it)[i].is_string())
                data.gridData.push_back((*it)[i].get<std::string>());
            else
                error = "gridData[" + std::to_string(i) + "] must be a text";
        }
    }
    ReadArray(root, "currentShapesInfo", data.currentShapesInfo, error,
              [](Utils::JsonFieldReader r, ShapeInfo& s) {
                  r.Bool("isAdvanceShape", s.isAdvanceShape);
                  r.String("shapeName", s.shapeName);
                  r.Float("shapeRotation", s.shapeRotation);
              });
    ReadArray(root, "allBombInfo", data.allBombInfo, error, [](Utils::JsonFieldReader r, BombInfo& b) {
        r.Int("rowId", b.rowId);
        r.Int("columnId", b.columnId);
        r.Int("remainCounter", b.remainCounter);
    });
    Utils::JsonFieldReader r(root, "", error);
    r.Int("score", data.score);
    r.Int("totalLinesCompleted", data.totalLinesCompleted);
    r.Bool("rescueDone", data.rescueDone);
    r.Int("remainingTimer", data.remainingTimer);
    r.Int("totalShapesPlaced", data.totalShapesPlaced);
    // One test covers the lists and the single fields, since all of them report through the same
    // string.
    if (!error.empty()) return std::nullopt;
    return data;
}

}  // namespace Tilvane
