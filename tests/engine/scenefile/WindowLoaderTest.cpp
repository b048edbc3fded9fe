/*
 * Loads window descriptions written as JSON into a live UI scene and checks what comes out: the
 * object tree, field values, links, landscape placements, included files and button handlers. Each
 * test writes its files into a temporary asset folder, loads one by name below the fixture's
 * canvas and inspects the result. Two kinds of failure are kept apart: a structural error fails
 * the load and comes back in the result, while a bad link or handler goes to the wiring log and
 * the rest still loads. The asset root and that log are static state, so the fixture sets them up
 * anew for each test.
 */
#include "engine/scenefile/WindowLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/WiringLog.h"
#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/scenefile/EngineComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

// A component with the kinds of fields windows wire: a value, links to an object and to a component,
// a list of links, and a handler. It notes what it saw when it woke.
struct Panel : Component {
    ENGINE_COMPONENT_CLONE(Panel)
    int count = 0;
    Ref<SceneObject> target;
    Ref<Text> label;
    std::vector<Ref<Text>> labels;
    int presses = 0;
    // Stays false if the loader fills label after waking the component, a mistake that checking
    // label at the end of the load would not show.
    bool labelSetAtAwake = false;
    void Awake() override { labelSetAtAwake = static_cast<bool>(label); }
    void OnPressed() { ++presses; }
};

class WindowLoaderTest : public ::testing::Test {
protected:
    // Clearing the log matters because tests check it for emptiness or for an exact number of
    // faults, and entries left by an earlier test would count. The type table has to be complete
    // before Load, since the type, field and handler names in the JSON are looked up in it.
    void SetUp() override {
        AssetLoader::SetRoot(assets_.Path());
        WiringLog::Clear();
        RegisterEngineComponentTypes(types_);
        // These strings are the names the JSON uses, and the type name is also the part before the
        // dot in a handler such as Panel.OnPressed. A field that is not registered here cannot be
        // set from a window file: the loader rejects it as unknown.
        types_.Add<Panel>("Panel")
            .Field("count", &Panel::count)
            .Field("target", &Panel::target)
            .Field("label", &Panel::label)
            .Field("labels", &Panel::labels)
            .Handler("OnPressed", &Panel::OnPressed);
    }
    // Runs before the members are destroyed, so the static root has stopped pointing at the
    // temporary folder by the time assets_ goes.
    void TearDown() override { AssetLoader::SetRoot({}); }

    // A name may hold a slash: Parts/Row becomes windows/Parts/Row.json, and an include refers to
    // it by the same name.
    void Write(const std::string& name, const std::string& json) {
        EngineTests::WriteFile(assets_ / ("windows/" + name + ".json"), json);
    }
    // Builds a new loader for each call, so nothing held inside a loader object carries over from
    // one load to the next.
    WindowLoader::Result Load(const std::string& name) {
        return WindowLoader(ui_.scene, types_).Load(name, ui_.canvasObject);
    }

    EngineTests::TempFolder assets_;
    Testing::UiScene ui_;
    ComponentTypeRegistry types_;
};

TEST_F(WindowLoaderTest, BuildsTheTreeWithFieldsLinksAndPlacementBeforeAnythingWakes) {
    Write("Pause", R"({
      "name": "Pause", "rect": {"stretch": 10},
      "components": [{"type": "Panel", "count": 3, "target": "@Title", "label": "@Title",
                      "labels": ["@Title", "@Sub/Deep"]}],
      "children": [
        {"name": "Title", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -40], "size": [600, 90]},
         "components": [{"type": "Text", "text": "Paused", "fontSize": 72, "color": "#ff000080"}]},
        {"name": "Sub", "active": false, "children": [{"name": "Deep", "components": [{"type": "Text"}]}]}
      ]})");
    WindowLoader::Result result = Load("Pause");
    ASSERT_TRUE(result.Ok()) << result.error;
    Panel* panel = result.root->GetComponent<Panel>();
    SceneObject* title = result.root->FindChild("Title");
    ASSERT_TRUE(panel && title);
    EXPECT_EQ(panel->count, 3);
    // The same link text, @Title, gives the object itself here and its Text component on the next
    // line: the type of the Ref field decides.
    EXPECT_EQ(panel->target.Get(), title);
    EXPECT_EQ(panel->label.Get(), title->GetComponent<Text>());
    ASSERT_EQ(panel->labels.size(), 2u);
    // The link @Sub/Deep is a path through the tree, and it resolves even though Sub is inactive.
    EXPECT_EQ(panel->labels[1].Get(), result.root->FindChild("Deep")->GetComponent<Text>());
    EXPECT_TRUE(panel->labelSetAtAwake);
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Paused");
    // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(title->GetComponent<Text>()->GetColor().a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(result.root->FindChild("Sub")->ActiveSelf());
    EXPECT_EQ(result.root->GetRectTransform()->OffsetMin(), (Vector2{10, 10}));
    EXPECT_EQ(title->GetRectTransform()->AnchoredPosition(), (Vector2{0, -40}));
    EXPECT_TRUE(WiringLog::Faults().empty());
}

TEST_F(WindowLoaderTest, LandscapePlacementsFollowTheCanvasTurningAndGiveBackWhatTheyReplaced) {
    Write("Game", R"({"name": "Game", "rect": {"stretch": true}, "children": [
        {"name": "Board", "rect": {"anchor": [0.5, 1], "position": [0, -600], "size": [900, 900]},
         "rectLandscape": {"anchor": [0.5, 0.5], "position": [-700, 0], "scale": [1.4, 1.4]}},
        {"name": "Side", "active": false, "rect": {"anchor": [0, 0], "position": [100, 100]},
         "rectLandscape": {"stretch": 40}}]})");
    // Gives landscape its own reference size; its height of 1920 is what the canvas should measure
    // after the turn, although the screen is then 1080 high.
    ui_.canvasObject->GetComponent<CanvasScaler>()->SetLandscapeReferenceResolution({2880, 1920});
    WindowLoader::Result result = Load("Game");
    ASSERT_TRUE(result.Ok()) << result.error;
    // The root is activated explicitly, so that the frames below lay out an active tree.
    result.root->SetActive(true);
    RectTransform* board = result.root->FindChild("Board")->GetRectTransform();
    SceneObject* side = result.root->FindChild("Side");
    ui_.Frame();
    EXPECT_EQ(board->AnchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(board->LocalScale(), Vector3::One());
    board->SetSizeDelta({1000, 1000});  // fitted by code at run time: no placement names the size

    Screen::SetSize(1920, 1080);
    ui_.Frame();
    ASSERT_TRUE(ui_.canvas->Landscape());
    EXPECT_EQ(ui_.canvas->Size().y, 1920);
    EXPECT_EQ(board->AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(board->AnchoredPosition(), (Vector2{-700, 0}));
    EXPECT_EQ(board->LocalScale(), (Vector3{1.4f, 1.4f, 1}));
    EXPECT_EQ(board->SizeDelta(), (Vector2{1000, 1000}));
    // An object shown after the turn takes its landscape placement as it appears.
    side->SetActive(true);
    EXPECT_EQ(side->GetRectTransform()->OffsetMin(), (Vector2{40, 40}));

    Screen::SetSize(540, 960);
    ui_.Frame();
    EXPECT_FALSE(ui_.canvas->Landscape());
    EXPECT_EQ(board->AnchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(board->AnchoredPosition(), (Vector2{0, -600}));
    EXPECT_EQ(board->LocalScale(), Vector3::One());
    // The landscape placement names anchor, position and scale, so turning back restores those.
    // The size is in neither change and keeps the 1000 set by code instead of returning to the 900
    // in the file.
    EXPECT_EQ(board->SizeDelta(), (Vector2{1000, 1000}));
    EXPECT_EQ(side->GetRectTransform()->AnchorMax(), (Vector2{0, 0}));
    EXPECT_EQ(side->GetRectTransform()->AnchoredPosition(), (Vector2{100, 100}));
    // The file gives Side no size, so 100 by 100 is what it had before the landscape stretch
    // replaced it, and that has to come back too.
    EXPECT_EQ(side->GetRectTransform()->SizeDelta(), (Vector2{100, 100}));
}

// The finished tree holds two objects called Label, one from each file. Each @Label must find the
// one in its own file rather than be reported as ambiguous. The include also renames Row to
// FirstRow and gives it a position.
TEST_F(WindowLoaderTest, IncludesResolveNamesInTheirOwnFileFirstAndButtonsCallTheNearestHandler) {
    Write("Parts/Row", R"({"name": "Row", "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "inner"}]},
        {"name": "Press", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Panel.OnPressed"]}]}],
      "components": [{"type": "Panel", "label": "@Label"}]})");
    Write("Screen", R"({"name": "Screen", "components": [{"type": "Panel", "label": "@Label"}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "outer"}]},
                   {"include": "Parts/Row", "name": "FirstRow", "rect": {"position": [0, 100]}},
                   {"name": "Other", "components": [{"type": "Image"},
                     {"type": "Button", "onClick": ["@FirstRow:Panel.OnPressed", "Panel.OnPressed"]}]}]})");
    WindowLoader::Result result = Load("Screen");
    ASSERT_TRUE(result.Ok()) << result.error;
    SceneObject* row = result.root->FindChild("FirstRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<Panel>()->label->GetText(), "inner");
    EXPECT_EQ(result.root->GetComponent<Panel>()->label->GetText(), "outer");
    EXPECT_EQ(row->GetRectTransform()->AnchoredPosition(), (Vector2{0, 100}));
    EXPECT_TRUE(row->FindChild("Press")->GetComponent<Image>()->RaycastTarget());

    // This handler names no object, so the call goes to the nearest Panel above the button, the
    // one on the row.
    row->FindChild("Press")->GetComponent<Button>()->Click();
    EXPECT_EQ(row->GetComponent<Panel>()->presses, 1);
    // Other has two handlers and one click runs both: @FirstRow: sends the first to the row's
    // Panel, taking it from 1 to 2, and the second finds the root's Panel, taking it from 0 to 1.
    result.root->FindChild("Other")->GetComponent<Button>()->Click();
    EXPECT_EQ(row->GetComponent<Panel>()->presses, 2);
    EXPECT_EQ(result.root->GetComponent<Panel>()->presses, 1);
}

TEST_F(WindowLoaderTest, StructuralFaultsRefuseTheFileNamingItsPathAndLeaveNothingBehind) {
    struct Case {
        const char* json;
        // A part of the error text that must occur somewhere in it, so the wording around it may
        // change.
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "W", "children": [{"name": "A", "components": [{"type": "Text", "fontSize": "big"}]}]})",
         "windows/W.json: W/A: components[0] (Text).fontSize: expected a whole number"},
        {R"({"name": "W", "components": [{"type": "Nope"}]})", "windows/W.json: W: components[0]: unknown component type"},
        {R"({"name": "W", "components": [{"type": "Text", "colour": "#fff"}]})", "unknown field (fields of Text:"},
        {R"({"name": "W", "rect": {"anchor": [0.5]}})", "windows/W.json: W: rect: anchor: expected an array of 2"},
        {R"({"name": "W", "childs": []})", "windows/W.json: W: unknown key \"childs\""},
        {R"({"name": "W", "rectLandscape": {"size": [1, 2], "anchors": [0, 0]}})",
         "windows/W.json: W: rectLandscape: unknown key \"anchors\""},
        {R"({"name": "W", "children": [{"include": "W"}]})", "includes windows/W.json, which includes it again"},
        {R"({"name": "W", "components": [{"type": "Image", "sprite": "missing"}]})", "no sprite \"missing\""},
        {R"({"name": )", "windows/W.json"},
    };
    // Every case overwrites the same W.json, so the loader has to read the file again each time to
    // report the right error.
    for (const Case& c : cases) {
        Write("W", c.json);
        // Comparing the count before and after shows that objects built before the error was found
        // are not left under the canvas.
        size_t before = ui_.canvasObject->ChildCount();
        WindowLoader::Result result = Load("W");
        EXPECT_FALSE(result.Ok()) << c.json;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
        EXPECT_EQ(ui_.canvasObject->ChildCount(), before) << c.json;
    }
}

TEST_F(WindowLoaderTest, WiringFaultsAreReportedOnceAndTheRestLoads) {
    Write("W", R"({"name": "W", "components": [{"type": "Panel", "label": "@Nowhere", "target": "@Twin"}],
      "children": [{"name": "Twin"}, {"name": "Twin"},
        {"name": "B", "components": [{"type": "Button", "onClick": ["Panel.Missing", "Ghost.Run", "Panel.OnPressed"]}]}]})");
    WindowLoader::Result result = Load("W");
    ASSERT_TRUE(result.Ok()) << result.error;
    const auto& faults = WiringLog::Faults();
    // One fault each for label, target, Missing and Ghost. The valid third handler adds none, and
    // the exact count catches a fault logged twice.
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_NE(faults[0].find("W: components[0] (Panel).label: link @Nowhere: \"Nowhere\" names no object"),
              std::string::npos);
    EXPECT_NE(faults[1].find("\"Twin\" names 2 objects"), std::string::npos);
    EXPECT_NE(faults[2].find("no handler \"Missing\" on Panel (handlers: OnPressed)"), std::string::npos);
    EXPECT_NE(faults[3].find("no component type \"Ghost\""), std::string::npos);
    Button* button = result.root->FindChild("B")->GetComponent<Button>();
    button->Click();
    // The two broken entries in onClick do not stop the third from working.
    EXPECT_EQ(result.root->GetComponent<Panel>()->presses, 1);

    // A handler whose object has gone reports itself instead of doing nothing.
    ui_.scene.Destroy(result.root->GetComponent<Panel>());
    // A frame passes between the destroy and the click, so the check does not depend on whether
    // Destroy takes effect at once.
    ui_.Frame();
    button->Click();
    EXPECT_NE(WiringLog::Faults().back().find("button 'B': handler Panel.OnPressed: the object it calls has gone"),
              std::string::npos);
}

}  // namespace
}  // namespace Engine
