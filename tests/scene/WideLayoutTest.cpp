#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "src/automation/GameView.h"
#include "src/game/Block.h"
#include "src/game/BlockShape.h"
#include "src/ui/UIController.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

struct Box {
    double x, y, width, height;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

bool Overlap(const Box& a, const Box& b) {
    constexpr double kTouch = 0.5;  // rectangles that only touch do not overlap
    return a.x < b.Right() - kTouch && b.x < a.Right() - kTouch && a.y < b.Bottom() - kTouch &&
           b.y < a.Bottom() - kTouch;
}

// The game screen as the automation sees it, in canvas units, for windows of every shape.
class WideLayoutTest : public GameSceneFixture {
protected:
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        GameSceneFixture::TearDown();
    }
    void Resize(int width, int height) {
        Engine::Screen::SetSize(width, height);
        Run("frames 1\n");
    }
    Box Rect(const std::string& name) {
        Json r = Ask("inspect " + name)["rect"];
        return {r["x"].get<double>(), r["y"].get<double>(), r["width"].get<double>(),
                r["height"].get<double>()};
    }
    std::map<std::string, Box> Parts(bool timed) {
        std::map<std::string, Box> parts;
        for (const char* name : {"PauseButton", "BestScoreLabel", "BestScoreText", "ScoreText", "GemsPill",
                                 "BoardPanel", "TraySlot0", "TraySlot1", "TraySlot2", "ModeText"})
            parts[name] = Rect(name);
        if (timed) parts["TimerBar"] = Rect("TimerBar");
        return parts;
    }
};

TEST_F(WideLayoutTest, PartsOfTheGameScreenStayInsideTheWindowAndApartInEveryShape) {
    struct Case {
        int width, height;
        bool landscape;
    };
    const Case cases[] = {{1080, 1920, false}, {540, 960, false},  {1920, 1080, true}, {2880, 1920, true},
                          {1024, 768, true},   {1100, 1000, true}, {2560, 1080, true}};
    for (const char* mode : {"Classic", "Timed", "Advance"}) {
        ASSERT_EQ(Launch(mode), "");
        Run("wait 0.5\n");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode) + " at " + std::to_string(c.width) + "x" +
                         std::to_string(c.height));
            Resize(c.width, c.height);
            ASSERT_EQ(Engine::Canvas::Main()->Landscape(), c.landscape);
            const Engine::Vector2 canvas = Engine::Canvas::Main()->Size();
            const auto parts = Parts(std::string(mode) == "Timed");
            // Wide, nothing touches the window's edges either.
            const double margin = c.landscape ? 60 : -0.5;
            for (const auto& [name, box] : parts) {
                EXPECT_GE(box.x, margin) << name;
                EXPECT_GE(box.y, margin) << name;
                EXPECT_LE(box.Right(), canvas.x - margin) << name;
                EXPECT_LE(box.Bottom(), canvas.y - margin) << name;
            }
            // Text boxes are wider and taller than their words, so they are held apart from the board and
            // the tray only; the solid parts from everything.
            auto text = [](const std::string& name) {
                return name.find("Text") != std::string::npos || name.find("Label") != std::string::npos;
            };
            for (auto a = parts.begin(); a != parts.end(); ++a)
                for (auto b = std::next(a); b != parts.end(); ++b) {
                    if (text(a->first) && text(b->first)) continue;
                    const bool playArea = a->first == "BoardPanel" || a->first.rfind("TraySlot", 0) == 0 ||
                                          b->first == "BoardPanel" || b->first.rfind("TraySlot", 0) == 0;
                    if ((text(a->first) || text(b->first)) && !playArea) continue;
                    EXPECT_FALSE(Overlap(a->second, b->second)) << a->first << " overlaps " << b->first;
                }
            const Box board = parts.at("BoardPanel");
            const double pixelsPerUnit = c.height / canvas.y;
            if (c.landscape) {
                // The board on one side, the score and the tray beside it, and the board most of the height.
                for (const char* beside : {"ScoreText", "TraySlot0", "ModeText"})
                    EXPECT_LT(board.Right(), parts.at(beside).x) << beside;
                EXPECT_GT(board.height, 0.45 * canvas.y) << "even in a window barely wider than tall";
            } else {
                EXPECT_LT(board.Bottom(), parts.at("TraySlot1").y);
                EXPECT_NEAR(board.x + board.width / 2, canvas.x / 2, 0.5);
            }
            if (c.width == 1920) {
                EXPECT_GT(board.height * pixelsPerUnit, 760) << "it was 480 px letter-boxed";
            }
        }
        TearDown();
    }
}

TEST_F(WideLayoutTest, TurningTheWindowMidGameMovesThePartsAndTurningBackPutsThemBackExactly) {
    ASSERT_EQ(Launch("Advance"), "");
    Run("wait 0.5\n");
    const auto portrait = Parts(false);
    Resize(1920, 1080);
    const auto landscape = Parts(false);
    EXPECT_GT(std::abs(landscape.at("BoardPanel").x - portrait.at("BoardPanel").x), 100);
    // The board's cells go with their panel: the corner cell sits inside it.
    const Box corner = Rect("block-99"), panel = landscape.at("BoardPanel");
    EXPECT_TRUE(corner.x > panel.x && corner.Right() < panel.Right() && corner.Bottom() < panel.Bottom());
    Resize(1080, 1920);
    for (const auto& [name, box] : Parts(false)) {
        const Box& was = portrait.at(name);
        EXPECT_NEAR(box.x, was.x, 0.01) << name;
        EXPECT_NEAR(box.y, was.y, 0.01) << name;
        EXPECT_NEAR(box.width, was.width, 0.01) << name;
        EXPECT_NEAR(box.height, was.height, 0.01) << name;
    }
}

// What other windows lay over the game screen lands on its wide layout: the gems balance shown over the
// rescue and the game over covers the screen's own gems (one balance, not two), and the timed mode's tip
// hangs between the clock and the tray, clear of the board.
TEST_F(WideLayoutTest, OverlaysOfTheGameScreenSitOnItsWideLayout) {
    ASSERT_EQ(Launch("Timed"), "");
    Run("wait 0.5\n");
    for (bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Resize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        Engine::SceneObject* balance = UIController::Instance()->currencyBalanceButton.Get();
        ASSERT_TRUE(balance);
        balance->SetActive(true);
        const Box shown = Rect("CurrencyBalanceButton"), own = Rect("GemsPill");
        balance->SetActive(false);
        EXPECT_NEAR(shown.x + shown.width / 2, own.x + own.width / 2, 12);
        EXPECT_NEAR(shown.y + shown.height / 2, own.y + own.height / 2, 12);
        EXPECT_GE(shown.width, own.width - 1);
    }
    // A new player's first timed game shows its tip at the start; the window turns while it shows.
    ASSERT_EQ(Ask("inspect TipBubble")["activeInHierarchy"], true);
    Resize(1920, 1080);
    const Box tip = Rect("TipBubble");
    ASSERT_GT(tip.width, 0);
    EXPECT_GT(tip.y, Rect("TimerBar").Bottom() - 0.5);
    for (const char* clear : {"BoardPanel", "TraySlot0", "TraySlot1", "TraySlot2"})
        EXPECT_FALSE(Overlap(tip, Rect(clear))) << clear;
}

std::vector<std::string> Split(const std::string& row) {
    std::vector<std::string> cells;
    for (size_t start = 0;;) {
        size_t comma = row.find(',', start);
        cells.push_back(row.substr(start, comma - start));
        if (comma == std::string::npos) return cells;
        start = comma + 1;
    }
}

// The cells a drop filled: the board's row texts before and after it, compared cell by cell.
std::vector<std::pair<int, int>> Filled(const nlohmann::ordered_json& before,
                                        const nlohmann::ordered_json& after) {
    std::vector<std::pair<int, int>> cells;
    for (size_t r = 0; r < after.size(); ++r) {
        const auto was = Split(before[r]), now = Split(after[r]);
        for (size_t c = 0; c < now.size(); ++c)
            if (now[c] != was[c]) cells.emplace_back(int(r), int(c));
    }
    return cells;
}

// The tutorial's screen, a new player's first game, is laid out as the game's: its board beside its hint and
// tray, and its first shape dragged into the lit column lands there.
TEST_F(WideLayoutTest, TheTutorialLaysItsBoardBesideItsHintAndTrayAndTakesTheDrop) {
    ASSERT_EQ(Launch("Tutorial"), "");
    Run("wait 1.6\n");
    Resize(1920, 1080);
    const Box board = Rect("TutorialBoardPanel"), hint = Rect("txtTutorialText1");
    for (const char* beside : {"TutorialSlot0", "TutorialSlot1", "TutorialSlot2"}) {
        EXPECT_LT(board.Right(), Rect(beside).x) << beside;
        EXPECT_FALSE(Overlap(hint, Rect(beside))) << beside;
    }
    EXPECT_LT(board.Right(), hint.x);
    const Json before = Dump();
    Run("drag 0 0 2\n");
    ASSERT_EQ(error, "");
    EXPECT_EQ(Filled(before["gridData"], Dump()["gridData"]), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

TEST_F(WideLayoutTest, ADragThroughPointerEventsLandsWhereItIsLetGoInEitherLayoutAcrossATurn) {
    ASSERT_EQ(Launch("Classic"), "");
    Run("wait 0.5\n");
    struct Step {
        int width, height, row, column;
    };
    // Squares placed apart, so that no line is completed and every drop shows as its four filled cells.
    for (Step s :
         {Step{1920, 1080, 0, 0}, Step{1080, 1920, 3, 3}, Step{2560, 1080, 6, 6}, Step{1024, 768, 0, 6}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Resize(s.width, s.height);
        Put(1, "Square2");
        Run("wait 0.5\n");
        const Json before = Dump();
        std::vector<Json> held =
            Run("drag 1 " + std::to_string(s.row) + " " + std::to_string(s.column) + " hold\n");
        ASSERT_EQ(error, "");
        // Lifted, the shape's blocks are the board's cells in size and lie over the cells it will fill.
        const BlockShape* shape = GameView::HeldShape(1);
        ASSERT_TRUE(shape);
        const Engine::SceneObject* first = nullptr;
        for (size_t i = 0; !first && i < shape->GetSceneObject()->ChildCount(); ++i)
            if (shape->GetSceneObject()->Child(i)->ActiveSelf()) first = shape->GetSceneObject()->Child(i);
        ASSERT_TRUE(first);
        const auto block = Engine::SceneInspector::CanvasRect(*first);
        const auto cell =
            Engine::SceneInspector::CanvasRect(*GameView::Cell(s.row, s.column)->GetSceneObject());
        ASSERT_TRUE(block && cell);
        EXPECT_NEAR(block->width, cell->width, 0.01 * cell->width);
        EXPECT_NEAR(block->Center().x, cell->Center().x, 0.25 * cell->width);
        EXPECT_NEAR(block->Center().y, cell->Center().y, 0.25 * cell->width);
        Run("up " + held[0]["pointer"][0].dump() + " " + held[0]["pointer"][1].dump() + "\nwait 1\n");
        ASSERT_EQ(error, "");
        const std::vector<std::pair<int, int>> expected = {
            {s.row, s.column}, {s.row, s.column + 1}, {s.row + 1, s.column}, {s.row + 1, s.column + 1}};
        EXPECT_EQ(Filled(before["gridData"], Dump()["gridData"]), expected);
    }
}

}  // namespace
}  // namespace Tilvane::Testing
