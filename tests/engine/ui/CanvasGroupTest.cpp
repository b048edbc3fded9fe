/*
 * Checks how the settings of nested canvas groups combine for an icon two groups deep. Each query
 * is made straight after the setters, with no frame run in between, so the results have to reflect
 * the current state of the groups rather than one refreshed per frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

// Window (group) > Panel (group) > Icon (image with its own alpha).
struct Nest {
    Testing::UiScene ui;
    CanvasGroup* window;
    CanvasGroup* panel;
    Image* icon;
    Nest() {
        SceneObject* w = ui.AddImage("Window", nullptr, {0, 0}, {500, 500});
        SceneObject* p = ui.AddImage("Panel", w, {0, 0}, {300, 300});
        window = w->AddComponent<CanvasGroup>();
        panel = p->AddComponent<CanvasGroup>();
        icon = ui.AddImage("Icon", p, {0, 0}, {100, 100})->GetComponent<Image>();
        icon->SetColor({1, 1, 1, 0.8f});
    }
};

TEST(CanvasGroupTest, AlphaIsTheProductUpToAGroupIgnoringItsParents) {
    struct Case {
        float window, panel;
        bool panelIgnoresParents, panelEnabled;
        float iconAlpha;
    };
    // The icon's own 0.8 is multiplied by each group that counts: 0.8 × 0.5 × 0.5 = 0.2 in the
    // second row. In the third the panel cuts off the window, leaving 0.8 × 0.5 = 0.4.
    const Case cases[] = {
        {1, 1, false, true, 0.8f},
        {0.5f, 0.5f, false, true, 0.2f},
        {0.5f, 0.5f, true, true, 0.4f},
        {0.5f, 0.25f, false, false, 0.4f},  // a disabled group counts for nothing
        {0, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        Nest n;
        n.window->SetAlpha(c.window);
        n.panel->SetAlpha(c.panel);
        n.panel->SetIgnoreParentGroups(c.panelIgnoresParents);
        n.panel->SetEnabled(c.panelEnabled);
        EXPECT_NEAR(n.icon->EffectiveAlpha(), c.iconAlpha, 1e-6f)
            << c.window << " " << c.panel << " " << c.panelIgnoresParents << " " << c.panelEnabled;
    }
}

TEST(CanvasGroupTest, InteractableAndRaycastBlockingStopAtAGroupIgnoringItsParents) {
    Nest n;
    const SceneObject* icon = n.icon->GetSceneObject();
    n.window->SetInteractable(false);
    n.window->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(icon));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(icon));
    // The window still refuses both, so the answers can turn true only because the search ends at
    // the panel.
    n.panel->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(icon));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(icon));
    n.panel->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(icon));
    // The window's parent is the canvas object, which has no group on it: a group affects what
    // lies below it, not what is above.
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(n.window->GetSceneObject()->Parent()));
}

}  // namespace
}  // namespace Engine
