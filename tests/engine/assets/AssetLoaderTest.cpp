/*
 * Checks how asset names turn into files below a root folder, and what a caller learns when that
 * fails. The fixture points the loader at a fresh folder, the tests write files there and load
 * them back as JSON, XML or text. Failures come back as results holding a file and a fault, and
 * the tests pin their wording. The last test looks at how the root itself is found, through an
 * environment variable or a built-in search.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "tests/engine/prefs/EnvironmentGuard.h"
#include "tests/engine/prefs/TempFolder.h"

using Engine::AssetLoader;

namespace {

// The loader's root is shared by the whole process, so the fixture remembers the earlier one and
// puts it back after each test. Otherwise later tests would look for their assets in this test's
// folder.
class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = AssetLoader::Root();
        // The root is a subfolder, which leaves room beside it for a file that lies outside the
        // root but really exists.
        root = folder / "assets";
        std::filesystem::create_directories(root);
        AssetLoader::SetRoot(root);
    }
    void TearDown() override { AssetLoader::SetRoot(previousRoot); }

    EngineTests::TempFolder folder;
    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

TEST_F(AssetLoaderTest, NamesMapToFilesUnderTheRoot) {
    // The keys are deliberately not in alphabetical order, because a JSON object that sorts its
    // keys would dump "alpha" first.
    EngineTests::WriteFile(root / "GamePlaySettings.json",
                           R"({"zeta": 1, "alpha": [true, null], "mid": "x"})");
    EngineTests::WriteFile(root / "UIThemes/DefaultTheme.json", R"({"name": "Default"})");
    EngineTests::WriteFile(root / "Languages/English.xml",
                           "<language><text tag=\"play\">Play</text></language>");
    EngineTests::WriteFile(root / "Sounds/click tone.txt", "tone 440");

    const auto settings = AssetLoader::LoadJson("GamePlaySettings");
    ASSERT_TRUE(settings) << settings.Error().Message();
    EXPECT_EQ(settings.Value().dump(), R"({"zeta":1,"alpha":[true,null],"mid":"x"})")
        << "field order is kept";

    const auto theme = AssetLoader::LoadJson("UIThemes/DefaultTheme");
    ASSERT_TRUE(theme) << theme.Error().Message();
    EXPECT_EQ(theme.Value()["name"], "Default");

    const auto language = AssetLoader::LoadXml("Languages/English");
    ASSERT_TRUE(language) << language.Error().Message();
    EXPECT_STREQ(language.Value()->select_node("/language/text[@tag='play']").node().text().get(), "Play");

    // LoadText is told the extension, while LoadJson and LoadXml add their own.
    const auto text = AssetLoader::LoadText("Sounds/click tone", ".txt");
    ASSERT_TRUE(text) << text.Error().Message();
    EXPECT_EQ(text.Value(), "tone 440");

    EXPECT_TRUE(AssetLoader::Exists("UIThemes/DefaultTheme"));
    EXPECT_FALSE(AssetLoader::Exists("UIThemes/Other"));
}

TEST_F(AssetLoaderTest, NamesThatCouldLeaveTheRootAreRefused) {
    // Both files exist, so a name that slipped through could really load something. The exact
    // fault checked below also tells a refused name from one that is merely missing.
    EngineTests::WriteFile(folder / "secret.json", R"({"leaked": true})");
    EngineTests::WriteFile(root / "inner/x.json", "{}");
    // Covers the empty name, parent and current folder steps, an absolute path, doubled and
    // trailing slashes, a backslash, a drive prefix, a control character, a non-ASCII letter and
    // an embedded null. The last one needs its explicit length, or the string would end after "x".
    const std::vector<std::string> names = {
        "",
        "../secret",
        "inner/../../secret",
        (folder / "secret").string(),
        "inner//x",
        "./inner/x",
        "inner/./x",
        "inner/",
        "inner\\x",
        "C:secret",
        "a\nb",
        "caf\xc3\xa9",
        "inner/..",
        "..",
        std::string("x\0y", 3),
    };
    for (const auto& name : names) {
        EXPECT_FALSE(AssetLoader::IsValidName(name)) << name;
        const auto result = AssetLoader::LoadJson(name);
        ASSERT_FALSE(result) << name;
        EXPECT_EQ(result.Error().fault, "not a valid asset name") << name;
    }
    EXPECT_FALSE(AssetLoader::LoadText("inner/x", "/../../secret.json"));
    // Spaces, dashes, digits and a dot inside a segment remain allowed, so the rule must not
    // simply ban dots.
    EXPECT_TRUE(AssetLoader::IsValidName("UIThemes/Default Theme-2.v1"));
}

TEST_F(AssetLoaderTest, FaultsNameTheFileAndTheProblem) {
    // Writing a file inside it makes "Folder.json" a directory, so the path exists but cannot be
    // read as an asset.
    EngineTests::WriteFile(root / "Folder.json/inside", "");
    const auto missing = AssetLoader::LoadJson("AppSettings");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().file, (root / "AppSettings.json").string());
    EXPECT_EQ(missing.Error().fault, "missing");
    EXPECT_EQ(missing.Error().Message(), (root / "AppSettings.json").string() + ": missing");

    const auto folderInstead = AssetLoader::LoadJson("Folder");
    ASSERT_FALSE(folderInstead);
    EXPECT_EQ(folderInstead.Error().fault, "not a regular file");
}

TEST_F(AssetLoaderTest, InvalidJsonIsAFaultWithItsPlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "line 1, column 1"},
        {"{\n  \"a\": 1,\n}", "line 3, column 1"},
        {"[1, 2", "line 1, column 6"},
        {"{\"a\": tru}", "line 1, column 10"},
        {"{} trailing", "line 1, column 6"},
    };
    for (const auto& [text, place] : cases) {
        EngineTests::WriteFile(root / "Broken.json", text);
        const auto result = AssetLoader::LoadJson("Broken");
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.Error().file, (root / "Broken.json").string());
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(result.Error().fault.rfind("not valid JSON: ", 0), 0u) << result.Error().fault;
        // The JSON library's own exception tag must not reach the message.
        EXPECT_EQ(result.Error().fault.find("[json.exception"), std::string::npos) << result.Error().fault;
        EXPECT_NE(result.Error().fault.find(place), std::string::npos)
            << text << " -> " << result.Error().fault;
    }
}

TEST_F(AssetLoaderTest, InvalidXmlIsAFaultWithItsPlace) {
    // The closing tag on the second line is misspelt and does not match its opening tag.
    EngineTests::WriteFile(root / "Broken.xml", "<language>\n  <text tag=\"a\">A</txet>\n</language>");
    const auto result = AssetLoader::LoadXml("Broken");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().fault.rfind("not valid XML: ", 0), 0u) << result.Error().fault;
    EXPECT_NE(result.Error().fault.find("line 2"), std::string::npos) << result.Error().fault;

    // An empty file is a fault too, not an empty document.
    EngineTests::WriteFile(root / "Empty.xml", "");
    EXPECT_FALSE(AssetLoader::LoadXml("Empty"));
}

TEST(AssetRootTest, FindRootPrefersTheEnvironmentAndRefusesAWrongOne) {
    EngineTests::TempFolder folder;
    EngineTests::EnvironmentGuard environment;
    std::string error;

    environment.Set("TILVANE_ASSETS", folder.Path().c_str());
    EXPECT_EQ(AssetLoader::FindRoot(error), folder.Path()) << error;

    // A variable naming an absent folder is an error that quotes the path. It does not fall back
    // to the search that the unset variable gets below, so a mistyped setting is noticed.
    environment.Set("TILVANE_ASSETS", (folder / "absent").c_str());
    EXPECT_FALSE(AssetLoader::FindRoot(error));
    EXPECT_NE(error.find((folder / "absent").string()), std::string::npos) << error;

    // Without the variable a build finds the source tree's folder (or one beside the executable).
    environment.Set("TILVANE_ASSETS", nullptr);
    // This part depends on the surroundings: it needs a real assets folder where the search looks.
    const auto found = AssetLoader::FindRoot(error);
    ASSERT_TRUE(found) << error;
    EXPECT_TRUE(std::filesystem::is_directory(*found));
}

}  // namespace
