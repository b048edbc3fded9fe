/*
 * Checks how settings and shape JSON become a GamePlaySettings object and a set of inactive
 * template objects, without starting a game. Most tests parse shipped or edited documents under a
 * holder in a fresh scene; the last two use the loader's own file access and its shared copy.
 * Refusals come back as text in the result, so the tests look there for the file name and the path
 * of the field. The asset root and the shared settings are process-wide, so the tests that change
 * them put them back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "src/game/BlockShape.h"
#include "src/game/GamePlaySettingsLoader.h"
#include "tests/game/GameFixture.h"

namespace Tilvane {
namespace {

using Testing::Json;

// The scene owns the holder and the templates made beneath it, so the fixture must outlive any
// result whose templates are used.
struct LoaderFixture {
    Engine::Scene scene;
    Engine::SceneObject* holder;
    LoaderFixture() {
        holder = scene.CreateObject("ShapeTemplates", nullptr, true);
        // An object under an inactive parent is not active in the hierarchy, which is what keeps
        // templates out of sight.
        holder->SetActive(false);
    }
    GamePlaySettingsLoader::Result Parse(const Json& settings, const Json& shapes = Testing::ShippedShapes()) {
        return GamePlaySettingsLoader::Parse(settings, shapes, holder);
    }
};

TEST(GamePlaySettingsLoaderTest, TheShippedAssetHoldsFiveModesAndBothLists) {
    LoaderFixture f;
    auto result = f.Parse(Testing::ShippedSettings());
    ASSERT_TRUE(result.Ok()) << result.error;
    const GamePlaySettings& s = *result.settings;
    EXPECT_EQ(s.tutorialModeSettings.boardSize, BoardSize::BoardSize_5X5);
    for (auto* mode : {&s.classicModeSettings, &s.timeModeSettings, &s.blastModeSettings})
        EXPECT_EQ(mode->boardSize, BoardSize::BoardSize_8X8);
    EXPECT_EQ(s.advancedModeSettings.boardSize, BoardSize::BoardSize_10X10);
    EXPECT_TRUE(s.advancedModeSettings.advancedShapeAllowed);
    EXPECT_TRUE(s.advancedModeSettings.allowRotation);
    EXPECT_TRUE(s.advancedModeSettings.alwaysKeepFilled);
    // Every board fits the 1080-wide canvas with a margin.
    for (auto* mode : {&s.tutorialModeSettings, &s.classicModeSettings, &s.timeModeSettings, &s.blastModeSettings,
                       &s.advancedModeSettings}) {
        // The enum's value is the number of cells along one side, so it can be used in arithmetic.
        const int n = static_cast<int>(mode->boardSize);
        // A row is n cells with n - 1 gaps between them: 8 cells of 100 with gaps of 5 would take
        // 835. The limit of 1000 leaves at least 40 on each side of a centred board.
        EXPECT_LE(n * mode->blockSize + (n - 1) * mode->blockSpace, 1000);
    }
    // Lower bounds, so adding shapes to the shipped lists does not fail the test.
    EXPECT_GE(s.standardBlockShapesInfo.size(), 11u);
    EXPECT_GE(s.advancedBlockShapesInfo.size(), 6u);
    for (auto* list : {&s.standardBlockShapesInfo, &s.advancedBlockShapesInfo})
        for (const BlockShapeInfo& info : *list) {
            ASSERT_TRUE(info.blockShape);
            EXPECT_FALSE(info.blockShape->ActiveInHierarchy()) << "templates are never shown";
            const BlockShape* shape = info.blockShape->GetComponent<BlockShape>();
            ASSERT_NE(shape, nullptr);
            // Empty grid positions get a child as well: a 2 × 2 shape with three filled cells
            // still has four children.
            EXPECT_EQ(info.blockShape->ChildCount(), static_cast<size_t>(shape->rowSize * shape->columnSize));
            EXPECT_GT(info.spawnProbability, 0);
        }
}

TEST(GamePlaySettingsLoaderTest, AbsentFieldsKeepTheirCreationDefaults) {
    LoaderFixture f;
    Json j = Json::object();
    // The document holds little more than the mode objects, which are required along with their
    // board size. Everything else is left out, so the values checked below come from the defaults.
    for (const char* mode : {"tutorialModeSettings", "classicModeSettings", "timeModeSettings", "blastModeSettings",
                             "advancedModeSettings"})
        j[mode] = {{"boardSize", 8}, {"blockSize", 100}};
    auto result = f.Parse(j);
    ASSERT_TRUE(result.Ok()) << result.error;
    const GamePlaySettings& s = *result.settings;
    EXPECT_EQ(s.initialTime, 60);
    EXPECT_EQ(s.addSecondsOnLineBreak, 10);
    EXPECT_EQ(s.blastModeCounter, 9);
    EXPECT_EQ(s.addBombAfterMoves, 5);
    EXPECT_EQ(s.blockScore, 20);
    EXPECT_EQ(s.singleLineBreakScore, 100);
    EXPECT_EQ(s.multiLineScoreMultiplier, 50);
    // An absent list is accepted and read as empty, unlike an absent mode.
    EXPECT_TRUE(s.standardBlockShapesInfo.empty());
    const GameModeSettings& m = s.classicModeSettings;
    EXPECT_TRUE(m.modeEnabled);
    EXPECT_TRUE(m.standardShapeAllowed);
    EXPECT_FALSE(m.advancedShapeAllowed);
    EXPECT_FALSE(m.allowRotation);
    EXPECT_FALSE(m.alwaysKeepFilled);
    EXPECT_FLOAT_EQ(m.shapeInactiveSize, 0.5f);
    EXPECT_FLOAT_EQ(m.shapeDragPositionOffset, 1.0f);
    EXPECT_FLOAT_EQ(m.blockSpace, 0);
    EXPECT_TRUE(m.allowRescueGame);
    EXPECT_TRUE(m.saveProgress);
}

TEST(GamePlaySettingsLoaderTest, ABrokenRuleIsRefusedWithTheFieldNamedAndNothingMade) {
    // The edit breaks one rule in a copy of the shipped settings, and field is the path the error
    // has to name.
    struct Case {
        const char* field;
        std::function<void(Json&)> edit;
    };
    // Covers values out of range, absent fields, unknown names and wrong types, including a
    // fraction for a whole number. Indexes in a path count from zero, so [2] is the third entry.
    // The weight of 2000000000 would fit a 32-bit int, so its refusal shows that the parser has a
    // lower limit of its own.
    const std::vector<Case> cases = {
        {"classicModeSettings.boardSize", [](Json& j) { j["classicModeSettings"]["boardSize"] = 13; }},
        {"tutorialModeSettings.boardSize", [](Json& j) { j["tutorialModeSettings"]["boardSize"] = 4; }},
        {"blastModeSettings.boardSize", [](Json& j) { j["blastModeSettings"].erase("boardSize"); }},
        {"timeModeSettings.boardSize", [](Json& j) { j["timeModeSettings"]["boardSize"] = "BoardSize_20X20"; }},
        {"addBombAfterMoves", [](Json& j) { j["addBombAfterMoves"] = 0; }},
        {"blastModeCounter", [](Json& j) { j["blastModeCounter"] = -2; }},
        {"initialTime", [](Json& j) { j["initialTime"] = 0; }},
        {"standardBlockShapesInfo[2].spawnProbability",
         [](Json& j) { j["standardBlockShapesInfo"][2]["spawnProbability"] = -1; }},
        {"advancedBlockShapesInfo[1].spawnProbability",
         [](Json& j) { j["advancedBlockShapesInfo"][1]["spawnProbability"] = 2000000000; }},
        {"classicModeSettings.blockSize", [](Json& j) { j["classicModeSettings"]["blockSize"] = 1e300; }},
        {"advancedBlockShapesInfo[0].blockShape", [](Json& j) { j["advancedBlockShapesInfo"][0].erase("blockShape"); }},
        {"standardBlockShapesInfo[1].blockShape", [](Json& j) { j["standardBlockShapesInfo"][1]["blockShape"] = "Nope"; }},
        {"standardBlockShapesInfo[0].blockSpriteTag",
         [](Json& j) { j["standardBlockShapesInfo"][0]["blockSpriteTag"] = "Dark-Red"; }},
        {"advancedModeSettings.blockSize", [](Json& j) { j["advancedModeSettings"]["blockSize"] = 0; }},
        {"classicModeSettings.allowRotation", [](Json& j) { j["classicModeSettings"]["allowRotation"] = "yes"; }},
        {"initialTime", [](Json& j) { j["initialTime"] = 1.5; }},
        {"advancedModeSettings", [](Json& j) { j.erase("advancedModeSettings"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A new holder for each case makes the child count at the end speak for that case alone.
        LoaderFixture f;
        Json j = Testing::ShippedSettings();
        c.edit(j);
        auto result = f.Parse(j);
        EXPECT_FALSE(result.Ok());
        // The file name and the field are matched together, while the wording after them is free
        // to change.
        EXPECT_NE(result.error.find(std::string("GamePlaySettings.json: ") + c.field), std::string::npos)
            << result.error;
        // Holds even when entries before the broken one were good, as with
        // standardBlockShapesInfo[2]: a refusal leaves no templates behind.
        EXPECT_EQ(f.holder->ChildCount(), 0u);
    }
}

TEST(GamePlaySettingsLoaderTest, BrokenShapeDefinitionsAreRefused) {
    // In order: rows of unequal length, no filled cell, an unknown character, the same id twice,
    // no id, and no shapes list.
    for (const char* text : {R"({"shapes": [{"id": "A", "rows": ["X", "XX"]}]})",
                             R"({"shapes": [{"id": "A", "rows": ["..", ".."]}]})",
                             R"({"shapes": [{"id": "A", "rows": ["Xo"]}]})",
                             R"({"shapes": [{"id": "A", "rows": ["X"]}, {"id": "A", "rows": ["X"]}]})",
                             R"({"shapes": [{"rows": ["X"]}]})", R"({"other": []})"}) {
        auto result = GamePlaySettingsLoader::ParseShapes(Json::parse(text));
        EXPECT_FALSE(result.Ok()) << text;
        // With a start position of 0, rfind can match only at the beginning, so the file name must
        // come first.
        EXPECT_EQ(result.error.rfind("BlockShapes.json: ", 0), 0u) << result.error;
    }
    auto good = GamePlaySettingsLoader::ParseShapes(Json::parse(R"({"shapes": [{"id": "L", "rows": ["X.", "XX"]}]})"));
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(good.shapes[0].rowSize, 2);
    EXPECT_EQ(good.shapes[0].columnSize, 2);
    // Cells are stored row by row from the top: "X." gives true, false and "XX" gives true, true.
    EXPECT_EQ(good.shapes[0].cells, (std::vector<bool>{true, false, true, true}));
}

TEST(GamePlaySettingsLoaderTest, AMissingOrUnreadableFileStopsWithItsName) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("tilvane-settings-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // With a good shape file in place, only the settings file can be the cause of the errors
    // below.
    fs::copy_file(fs::path(TILVANE_SOURCE_ASSETS) / "BlockShapes.json", root / "BlockShapes.json",
                  fs::copy_options::overwrite_existing);
    Engine::AssetLoader::SetRoot(root);
    LoaderFixture f;
    auto missing = GamePlaySettingsLoader::Load(f.holder);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("GamePlaySettings"), std::string::npos) << missing.error;
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load reads it.
    std::ofstream(root / "GamePlaySettings.json") << "{ not json";
    auto broken = GamePlaySettingsLoader::Load(f.holder);
    EXPECT_FALSE(broken.Ok());
    EXPECT_NE(broken.error.find("GamePlaySettings"), std::string::npos) << broken.error;
    // The root is process-wide, so it has to stop pointing at the folder before the folder is
    // removed and other tests load their files.
    Engine::AssetLoader::SetRoot({});
    fs::remove_all(root);
}

TEST(GamePlaySettingsLoaderTest, TheSharedAssetIsOneObjectWhileItsTemplatesLive) {
    // Drops a copy an earlier test may have left, so the first load below makes its own.
    GamePlaySettingsLoader::ResetShared();
    {
        Engine::Scene scene;
        auto first = GamePlaySettingsLoader::LoadShared();
        ASSERT_TRUE(first.Ok()) << first.error;
        auto second = GamePlaySettingsLoader::LoadShared();
        // Compares the pointers: the second call must hand out the same object, not an equal one.
        EXPECT_EQ(first.settings, second.settings);
    }
    // The first scene has ended and taken its templates with it. LoadShared must notice this and
    // build new ones in the scene that is now current, instead of returning settings whose
    // templates are gone.
    Engine::Scene next;
    auto again = GamePlaySettingsLoader::LoadShared();
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.settings->standardBlockShapesInfo[0].blockShape->GetScene(), &next);
    // The new templates end with this scene as well, so the shared copy is dropped here.
    GamePlaySettingsLoader::ResetShared();
}

}  // namespace
}  // namespace Tilvane
