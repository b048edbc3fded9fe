/*
 * Turns two JSON documents into one checked settings record whose shape entries point at template
 * objects in a scene. Shape definitions are parsed first, because the block lists refer to them by
 * id; then lists, modes and single values are read, with one error string passed through all the
 * steps. Templates are created only after every check has passed, so refused data leaves no
 * objects behind. LoadShared wraps this with a process-wide record that is reused while its
 * templates belong to the active scene.
 */
#include "src/game/GamePlaySettingsLoader.h"

#include <map>
#include <set>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "src/game/ShapeTemplateBuilder.h"
#include "src/utils/JsonFieldReader.h"

namespace Tilvane {

namespace {

using Json = nlohmann::ordered_json;

// Each unit of weight is one more copy in the pool and the bag: a weight in the millions would fill memory.
constexpr int32_t kMaxSpawnProbability = 1000;

// Fills one mode from its record under `key`. Unlike the block lists, a mode may not be left out:
// a missing key and an explicit null are both errors. A message already in `error` is kept, so the
// first problem found is the one reported.
void ReadMode(const Json& root, const std::string& key, GameModeSettings& mode, std::string& error) {
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) {
        if (error.empty()) error = key + " is missing (every mode needs its record)";
        return;
    }
    if (!it->is_object()) {
        if (error.empty()) error = key + " must be an object";
        return;
    }
    Utils::JsonFieldReader r(*it, key, error);
    r.Bool("modeEnabled", mode.modeEnabled);
    // Starts outside the valid range on purpose: a record without boardSize leaves 0 here and is
    // refused below, so this field has no default to fall back on.
    int32_t size = 0;
    if (const Json* v = r.Find("boardSize"); v && v->is_string()) {
        // The enumeration's member name is accepted as well as its value.
        const std::string name = v->get<std::string>();
        // Compares the text with each valid name in turn, so "BoardSize_8X8" gives 8, while a name
        // outside the range or in another spelling leaves 0.
        for (int n = kMinBoardSize; n <= kMaxBoardSize; ++n)
            if (name == "BoardSize_" + std::to_string(n) + "X" + std::to_string(n)) size = n;
        if (size == 0) r.Fail("boardSize", "must be a board size from 5 to 12 (found \"" + name + "\")");
    } else {
        r.Int("boardSize", size);
    }
    // Skipped once an error is present, since a failed read can leave size at 0 and the range
    // message would then hide the real cause.
    if (error.empty() && (size < kMinBoardSize || size > kMaxBoardSize))
        r.Fail("boardSize", "must be from 5 to 12 (found " + std::to_string(size) + ")");
    mode.boardSize = static_cast<BoardSize>(size);
    r.Float("blockSize", mode.blockSize);
    r.Float("blockSpace", mode.blockSpace);
    r.Bool("standardShapeAllowed", mode.standardShapeAllowed);
    r.Bool("advancedShapeAllowed", mode.advancedShapeAllowed);
    r.Bool("allowRotation", mode.allowRotation);
    r.Bool("alwaysKeepFilled", mode.alwaysKeepFilled);
    r.Float("shapeInactiveSize", mode.shapeInactiveSize);
    r.Float("shapeDragPositionOffset", mode.shapeDragPositionOffset);
    r.Bool("allowRescueGame", mode.allowRescueGame);
    r.Bool("saveProgress", mode.saveProgress);
    if (!error.empty()) return;
    // Written as negated comparisons so that NaN is refused too; a plain `<= 0` would let it
    // through. The spacing may be 0, the two sizes may not.
    if (!(mode.blockSize > 0)) r.Fail("blockSize", "must be positive");
    else if (!(mode.blockSpace >= 0)) r.Fail("blockSpace", "must not be negative");
    else if (!(mode.shapeInactiveSize > 0)) r.Fail("shapeInactiveSize", "must be positive");
}

// A list entry between reading and template creation. The id is kept as text because the template
// it stands for does not exist until the whole document has been accepted.
struct ListEntry {
    std::string templateId;
    BlockShapeInfo info;
};

// Reads one weighted block list into `out`. An absent or null list is allowed and leaves `out`
// empty. The ids are checked against `shapes` here, which is what lets Parse look them up later
// without another test.
void ReadList(const Json& root, const std::string& key, std::vector<ListEntry>& out,
              const std::map<std::string, const ShapeDefinition*>& shapes, std::string& error) {
    auto it = root.find(key);
    if (it == root.end() || it->is_null()) return;
    if (!it->is_array()) {
        if (error.empty()) error = key + " must be a list";
        return;
    }
    // Testing the error in the condition stops at the first bad entry, and skips the list
    // altogether when an earlier step has already failed.
    for (size_t i = 0; i < it->size() && error.empty(); ++i) {
        const std::string path = key + "[" + std::to_string(i) + "]";
        const Json& entry = (*it)[i];
        if (!entry.is_object()) {
            error = path + " must be an object";
            return;
        }
        Utils::JsonFieldReader r(entry, path, error);
        ListEntry e;
        r.String("blockShape", e.templateId);
        r.String("blockSpriteTag", e.info.blockSpriteTag);
        r.Int("spawnProbability", e.info.spawnProbability);
        if (!error.empty()) return;
        // The rules form one chain, so an entry yields a single message. Both ends of the weight
        // range are accepted: 0 and 1000 pass, -1 and 1001 are refused.
        if (e.templateId.empty())
            r.Fail("blockShape", "must name a shape template");
        else if (!shapes.count(e.templateId))
            r.Fail("blockShape", "names no shape template (\"" + e.templateId + "\")");
        else if (e.info.blockSpriteTag.empty())
            r.Fail("blockSpriteTag", "must name a sprite tag");
        else if (e.info.blockSpriteTag.find_first_of(",-") != std::string::npos)
            r.Fail("blockSpriteTag", "may not contain ',' or '-' (found \"" + e.info.blockSpriteTag + "\")");
        else if (e.info.spawnProbability < 0 || e.info.spawnProbability > kMaxSpawnProbability)
            r.Fail("spawnProbability", "must be from 0 to " + std::to_string(kMaxSpawnProbability) + " (found " +
                                           std::to_string(e.info.spawnProbability) + ")");
        // An entry that broke a rule is added as well, but the error ends the loop and Parse
        // returns before using the list.
        out.push_back(std::move(e));
    }
}

// A function-local static is created on first use, so callers do not depend on the initialization
// order of other globals. The reference lets them replace the pointer in place.
std::shared_ptr<GamePlaySettings>& Shared() {
    static std::shared_ptr<GamePlaySettings> shared;
    return shared;
}

// Tells whether the record can still be used in the active scene. One entry with a null template,
// or with a template from another scene, is enough to reject it. A record with two empty lists
// passes, as it has no template to lose.
bool TemplatesAlive(const GamePlaySettings& s) {
    for (auto* list : {&s.standardBlockShapesInfo, &s.advancedBlockShapesInfo})
        for (const BlockShapeInfo& info : *list)
            if (!info.blockShape || info.blockShape->GetScene() != Engine::Scene::Active()) return false;
    return true;
}

}  // namespace

// Parses the shape grids, all or nothing: the first broken rule ends the work with a message
// giving the file and the entry's index.
GamePlaySettingsLoader::ShapesResult GamePlaySettingsLoader::ParseShapes(const nlohmann::ordered_json& shapes,
                                                                         const std::string& file) {
    ShapesResult result;
    // Drops the definitions gathered so far, so a failed result carries no partial list.
    auto fail = [&](const std::string& what) {
        result.shapes.clear();
        result.error = file + ": " + what;
        return result;
    };
    if (!shapes.is_object() || !shapes.contains("shapes") || !shapes["shapes"].is_array())
        return fail("shapes must be a list of shape definitions");
    std::set<std::string> ids;
    const Json& list = shapes["shapes"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = "shapes[" + std::to_string(i) + "]";
        const Json& entry = list[i];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            entry["id"].get<std::string>().empty())
            return fail(path + ".id must be a non-empty text");
        ShapeDefinition d;
        d.id = entry["id"].get<std::string>();
        // A repeated id has to be refused because Parse indexes the definitions by id, where a
        // later one would silently replace the earlier.
        if (!ids.insert(d.id).second) return fail(path + ".id repeats \"" + d.id + "\"");
        if (!entry.contains("rows") || !entry["rows"].is_array() || entry["rows"].empty())
            return fail(path + ".rows must be a non-empty list of texts");
        for (const Json& row : entry["rows"]) {
            if (!row.is_string()) return fail(path + ".rows must be a non-empty list of texts");
            const std::string text = row.get<std::string>();
            // rowSize counts the rows read so far, so it is 0 only at the first row, whose length
            // then sets the width for the others.
            if (d.rowSize == 0) d.columnSize = static_cast<int>(text.size());
            if (static_cast<int>(text.size()) != d.columnSize || text.empty())
                return fail(path + ".rows must all have the same, non-zero length");
            // Cells are stored row after row: the rows "XX" and "X." give true, true, true, false
            // with rowSize 2 and columnSize 2.
            for (char ch : text) {
                if (ch != 'X' && ch != '.') return fail(path + ".rows may hold only 'X' (cell) and '.' (placeholder)");
                d.cells.push_back(ch == 'X');
            }
            ++d.rowSize;
        }
        if (d.rowSize > kMaxBoardSize || d.columnSize > kMaxBoardSize)
            return fail(path + ".rows make a grid larger than the largest board");
        // A grid of '.' alone is well formed but has nothing to place.
        if (d.ActiveCount() == 0) return fail(path + ".rows hold no cell");
        result.shapes.push_back(std::move(d));
    }
    return result;
}

// Validates both documents completely before touching the scene. The result holds either settings
// or an error prefixed with the name of the document at fault.
GamePlaySettingsLoader::Result GamePlaySettingsLoader::Parse(const nlohmann::ordered_json& settings,
                                                             const nlohmann::ordered_json& shapes,
                                                             Engine::SceneObject* templateParent,
                                                             const std::string& settingsFile,
                                                             const std::string& shapesFile) {
    Result result;
    ShapesResult definitions = ParseShapes(shapes, shapesFile);
    if (!definitions.Ok()) {
        result.error = definitions.error;
        return result;
    }
    std::map<std::string, const ShapeDefinition*> byId;
    // The map points into definitions.shapes, so that vector must not grow or be moved while byId
    // is in use.
    for (const ShapeDefinition& d : definitions.shapes) byId[d.id] = &d;

    if (!settings.is_object()) {
        result.error = settingsFile + ": must hold one object of settings";
        return result;
    }
    auto s = std::make_shared<GamePlaySettings>();
    std::string error;
    std::vector<ListEntry> standard, advanced;
    ReadList(settings, "standardBlockShapesInfo", standard, byId, error);
    ReadList(settings, "advancedBlockShapesInfo", advanced, byId, error);
    ReadMode(settings, "tutorialModeSettings", s->tutorialModeSettings, error);
    ReadMode(settings, "classicModeSettings", s->classicModeSettings, error);
    ReadMode(settings, "timeModeSettings", s->timeModeSettings, error);
    ReadMode(settings, "blastModeSettings", s->blastModeSettings, error);
    ReadMode(settings, "advancedModeSettings", s->advancedModeSettings, error);
    // The single values sit at the top level of the document, hence the empty path.
    Utils::JsonFieldReader r(settings, "", error);
    r.Int("initialTime", s->initialTime);
    r.Int("addSecondsOnLineBreak", s->addSecondsOnLineBreak);
    r.Int("blastModeCounter", s->blastModeCounter);
    r.Int("addBombAfterMoves", s->addBombAfterMoves);
    r.Bool("rewardOnGameOver", s->rewardOnGameOver);
    r.Bool("giveFixedReward", s->giveFixedReward);
    r.Int("fixedRewardAmount", s->fixedRewardAmount);
    r.Float("rewardPerLineCompleted", s->rewardPerLineCompleted);
    r.Int("blockScore", s->blockScore);
    r.Int("singleLineBreakScore", s->singleLineBreakScore);
    r.Int("multiLineScoreMultiplier", s->multiLineScoreMultiplier);
    // Ranges are checked only when all reads succeeded, and the chain reports one broken rule.
    // Zero seconds per line break is valid, while the starting time, the bomb counter and the move
    // interval need at least 1.
    if (error.empty()) {
        if (s->initialTime <= 0)
            r.Fail("initialTime", "must be positive (found " + std::to_string(s->initialTime) + ")");
        else if (s->addSecondsOnLineBreak < 0)
            r.Fail("addSecondsOnLineBreak", "must not be negative");
        else if (s->blastModeCounter < 1)
            r.Fail("blastModeCounter", "must be at least 1 (found " + std::to_string(s->blastModeCounter) + ")");
        else if (s->addBombAfterMoves < 1)
            r.Fail("addBombAfterMoves", "must be at least 1 (found " + std::to_string(s->addBombAfterMoves) + ")");
    }
    if (!error.empty()) {
        result.error = settingsFile + ": " + error;
        return result;
    }
    // Tested after the data, so a faulty document is reported as such even when no parent was
    // given.
    if (!templateParent) {
        result.error = settingsFile + ": no place for the shape templates";
        return result;
    }

    // Only the templates the lists name are made.
    std::map<std::string, Engine::SceneObject*> made;
    // Fills the final list in the order of the entries. A new key in `made` starts as null, so the
    // template is built at its first mention and shared by later ones, including those in the
    // other list. The byId lookup succeeds because ReadList refused unknown ids.
    auto resolve = [&](std::vector<ListEntry>& entries, std::vector<BlockShapeInfo>& out) {
        for (ListEntry& e : entries) {
            Engine::SceneObject*& t = made[e.templateId];
            if (!t) t = ShapeTemplateBuilder::CreateTemplate(*byId[e.templateId], templateParent);
            e.info.blockShape = t;
            out.push_back(e.info);
        }
    };
    resolve(standard, s->standardBlockShapesInfo);
    resolve(advanced, s->advancedBlockShapesInfo);
    result.settings = std::move(s);
    return result;
}

// Reads the settings file first; if that fails, the shapes file is not opened and its problems
// stay unreported.
GamePlaySettingsLoader::Result GamePlaySettingsLoader::Load(Engine::SceneObject* templateParent) {
    Result result;
    auto settings = Engine::AssetLoader::LoadJson(kSettingsAsset);
    if (!settings) {
        result.error = settings.Error().Message();
        return result;
    }
    auto shapes = Engine::AssetLoader::LoadJson(kShapesAsset);
    if (!shapes) {
        result.error = shapes.Error().Message();
        return result;
    }
    return Parse(settings.Value(), shapes.Value(), templateParent, std::string(kSettingsAsset) + ".json",
                 std::string(kShapesAsset) + ".json");
}

// Hands out the shared record, or replaces it when its templates no longer fit the active scene. A
// failed load leaves nothing shared, so the next call tries again.
GamePlaySettingsLoader::Result GamePlaySettingsLoader::LoadShared() {
    std::shared_ptr<GamePlaySettings>& shared = Shared();
    if (shared && TemplatesAlive(*shared)) return Result{shared, {}};
    // Released before loading, so that a failure below cannot leave the stale record to be handed
    // out.
    shared.reset();
    Engine::Scene* scene = Engine::Scene::Active();
    if (!scene) return Result{nullptr, std::string(kSettingsAsset) + ": no scene to hold the shape templates"};
    Engine::SceneObject* holder = scene->CreateObject("ShapeTemplates", nullptr, true);
    holder->SetActive(false);
    Result result = Load(holder);
    if (!result.Ok()) {
        // Without this, each failed attempt would leave another empty holder in the scene.
        scene->Destroy(holder);
        return result;
    }
    shared = result.settings;
    return result;
}

// Only the shared reference is dropped: whoever still holds the pointer keeps a valid record, and
// no template is destroyed here.
void GamePlaySettingsLoader::ResetShared() { Shared().reset(); }

// A record set here must still pass TemplatesAlive, otherwise the next LoadShared discards it and
// reads the files. Passing null has the same effect as ResetShared.
void GamePlaySettingsLoader::SetShared(std::shared_ptr<GamePlaySettings> settings) { Shared() = std::move(settings); }

}  // namespace Tilvane
