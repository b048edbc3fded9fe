#include <gtest/gtest.h>

#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

TEST(VerticalLayoutGroupTest, StacksTheShownChildrenFromTheTopAndClosesTheGapOfAHiddenOne) {
    Testing::UiScene ui;
    SceneObject* list = ui.scene.CreateObject("List", ui.canvasObject, true);
    list->GetRectTransform()->SetSizeDelta({800, 1000});
    std::vector<SceneObject*> rows;
    for (float height : {100.f, 150.f, 50.f}) {
        rows.push_back(ui.scene.CreateObject("Row", list, true));
        rows.back()->GetRectTransform()->SetSizeDelta({600, height});
    }
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->paddingTop = 20;
    layout->Arrange();
    auto top = [&](int i) { return rows[i]->GetRectTransform()->GetWorldCorners()[1]; };
    const float unit = top(0).y - list->GetRectTransform()->GetWorldCorners()[1].y;
    // Positions in canvas units: the first row's top 20 below the list's, the next ones 10 apart.
    const float scale = unit / -20.0f;
    EXPECT_NEAR((top(0).y - top(1).y) / scale, 110, 0.01);
    EXPECT_NEAR((top(1).y - top(2).y) / scale, 160, 0.01);
    EXPECT_NEAR(top(0).x, top(2).x, 1e-4);

    // A hidden row leaves no gap; a row added at run time joins at the end, the next frame at the latest.
    rows[1]->SetActive(false);
    SceneObject* added = ui.scene.CreateObject("Added", list, true);
    added->GetRectTransform()->SetSizeDelta({600, 70});
    ui.Frame();
    EXPECT_NEAR((top(0).y - top(2).y) / scale, 110, 0.01);
    EXPECT_NEAR((top(2).y - added->GetRectTransform()->GetWorldCorners()[1].y) / scale, 60, 0.01);
}

}  // namespace
}  // namespace Engine
