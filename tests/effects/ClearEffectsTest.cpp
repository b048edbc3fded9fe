#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/effects/ClearEffects.h"
#include "src/effects/LineFlash.h"
#include "src/effects/SparkBurst.h"
#include "src/game/ScoreManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// The clear's reward in the real game, driven by real drags: what a move shows and sounds, and that it
// changes nothing of the score.
class ClearEffectsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(Launch("Classic"), "");
        Run("wait 1\n");
        sounds.Take();
    }
    Engine::SceneObject* Find(const std::string& name) { return scene->FindActiveObject(name); }
    std::string TextOf(const std::string& name) {
        return Find(name)->GetComponent<Engine::Text>()->GetText();
    }
    float BannerAlpha() { return Find("ComboWords")->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& played : sounds.Take()) names.push_back(played.name);
        return names;
    }
    /// Drags the shape of slot 0 onto (row, column) and lets go; returns a few frames after the release.
    void Drop(int row, int column) {
        DragAndRelease(0, row, column);
        Run("frames 8\n");
    }
    /// Counts the objects of a kind of effect under the effects layer.
    template <class T>
    size_t Count() {
        size_t n = 0;
        Engine::SceneObject* layer = Find("ClearEffects");
        for (size_t i = 0; i < layer->ChildCount(); ++i)
            if (layer->Child(i)->GetComponent<T>()) ++n;
        return n;
    }
    int Score() { return Dump()["score"].get<int>(); }
};

TEST_F(ClearEffectsTest, TwoLinesAtOnceAndClearsOnConsecutiveMovesEarnWordsAndSoundsButNoPoints) {
    struct Step {
        const char* shape;
        int row, column;
        std::vector<int> fillRows;  // rows filled but for their first cells, before the move
        const char* title;
        const char* second;
        std::vector<std::string> sounds;
        int lines, blocks;
    };
    const std::vector<Step> steps = {
        {"Square2",
         6,
         0,
         {6, 7},
         "DOUBLE!",
         "",
         {"shape_pick", "line_break_2", "shape_place", "combo_2"},
         2,
         4},
        {"Single", 0, 0, {0}, "COMBO ×2", "", {"shape_pick", "line_break_1", "shape_place", "combo_2"}, 1, 1},
        {"Single", 3, 3, {}, nullptr, nullptr, {"shape_pick", "shape_place"}, 0, 1},
        // After a move without lines a clear starts a new streak: no words yet.
        {"Single", 1, 0, {1}, nullptr, nullptr, {"shape_pick", "line_break_1", "shape_place"}, 1, 1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("move " + std::to_string(i));
        for (int row : step.fillRows)
            for (int column = step.shape == std::string("Square2") ? 2 : 1; column < 8; ++column)
                Fill(row, column);
        Put(0, step.shape);
        sounds.Take();
        const int before = Score();
        Drop(step.row, step.column);
        EXPECT_EQ(Played(), step.sounds);
        if (step.title) {
            EXPECT_EQ(TextOf("ComboTitle"), step.title);
            EXPECT_EQ(TextOf("ComboTitleShadow"), step.title);
            EXPECT_EQ(TextOf("ComboStreak"), step.second);
            EXPECT_GT(BannerAlpha(), 0.5f) << "the words are showing";
        } else {
            EXPECT_LT(BannerAlpha(), 0.05f) << "no words for this move";
        }
        EXPECT_EQ(Score() - before, ScoreManager::Points(step.lines, step.blocks, 20, 100, 50))
            << "the effects add no points";
        Run("wait 1.5\n");
    }
}

TEST_F(ClearEffectsTest, EachClearedLineFlashesAndBurstsWithinTheClearAndLeavesNothingBehind) {
    for (int column = 1; column < 8; ++column) Fill(4, column);
    for (int row = 0; row < 8; ++row)
        if (row != 4) Fill(row, 0);
    Put(0, "Single");
    Drop(4, 0);
    EXPECT_EQ(Count<LineFlash>(), 2u) << "a row and a column";
    EXPECT_EQ(Count<SparkBurst>(), 2u);
    Run("wait 0.7\n");
    EXPECT_EQ(Count<LineFlash>() + Count<SparkBurst>(), 0u) << "gone once the clear has run";
}

}  // namespace
}  // namespace Tilvane::Testing
