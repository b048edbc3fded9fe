// The language window as the game builds it from its window file, driven by the automation commands.
#include <gtest/gtest.h>

#include "tests/scene/GameSceneFixture.h"

namespace Tilvane {
namespace {

class LanguageWindowTest : public Testing::GameSceneFixture {};

TEST_F(LanguageWindowTest, ListsEveryLanguageInItsOwnNameOneUnderTheOtherAndSwitchesOnATap) {
    ASSERT_EQ(LaunchHome(), "");
    Run("wait 0.3\npress BtnLanguage\nwait 0.5");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Ask("inspect SelectLangauge")["active"], true);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"English", "English"},  {"French", "Français"},      {"German", "Deutsch"}, {"Spanish", "Español"},
        {"Italian", "Italiano"}, {"Portuguese", "Português"}, {"Russian", "Русский"}};
    // Each row must start at or below the bottom of the one before it, so the order of rows is
    // also the order on screen. Touching rows pass.
    double lastBottom = 0;
    for (const auto& [name, shown] : rows) {
        Json row = Ask("inspect " + name);
        EXPECT_EQ(row["text"], shown);
        const double y = row["rect"]["y"];
        EXPECT_GE(y, lastBottom) << name << " overlaps the row above";
        lastBottom = y + row["rect"]["height"].get<double>();
    }
    EXPECT_EQ(Ask("inspect SelectLangauge")["text"], "LANGUAGE") << "the title is its first label";

    // Rows are pressed by object name, not by the text they show. The title is read while the
    // window has not yet been closed, so the new language must reach a label that is already
    // built.
    Run("press Russian\nwait 0.3");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Ask("inspect SelectLangauge")["text"], "ЯЗЫК");
    Run("press BtnCloseLanguage\nwait 0.5");
    // The closed window can still be inspected: closing makes it inactive.
    EXPECT_EQ(Ask("inspect SelectLangauge")["active"], false);
}

}  // namespace
}  // namespace Tilvane
