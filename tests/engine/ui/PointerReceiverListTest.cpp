// The dispatcher hit-tests a kept list of the elements that can receive touches instead of walking the scene.
// The list is only right if every change of the scene that the walk would see reaches it: on a scene changed
// at random, every way the walk can see, both must give the same elements in the same order at every point.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Engine {
namespace {

using Testing::UiScene;

struct ChangingScene {
    UiScene ui;
    std::mt19937 rng{7};
    std::vector<Ref<SceneObject>> objects;
    int made = 0;

    int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    /// A live object made by the test, or null when none is left.
    SceneObject* Any() {
        std::vector<SceneObject*> live;
        for (auto& o : objects)
            if (o && !o->IsDestroyRequested()) live.push_back(o.Get());
        return live.empty() ? nullptr : live[static_cast<size_t>(Below(static_cast<int>(live.size())))];
    }

    void Add(SceneObject* parent) {
        SceneObject* o = ui.AddImage("o" + std::to_string(made++), parent, {Between(-400, 400), Between(-700, 700)},
                                     {Between(50, 600), Between(50, 600)});
        objects.emplace_back(o);
    }

    /// One change of a kind the walk would see; returns its name for the failure message.
    std::string Change() {
        SceneObject* o = Any();
        if (!o) {
            Add(nullptr);
            return "add";
        }
        switch (Below(12)) {
            case 0:
            case 1:
                Add(Below(3) ? o : nullptr);
                return "add";
            case 2:
                o->SetActive(!o->ActiveSelf());
                return "activity";
            case 3:
                if (SceneObject* to = Any(); to && !to->IsChildOf(o)) o->SetParent(Below(4) ? to : nullptr, false);
                return "parent";
            case 4:
                o->SetSiblingIndex(static_cast<size_t>(Below(4)));
                return "sibling order";
            case 5:
                ui.scene.Destroy(o);
                return "destroy";
            case 6:
                if (auto* image = o->GetComponent<Image>()) image->SetEnabled(!image->Enabled());
                return "graphic enabled";
            case 7:
                if (auto* image = o->GetComponent<Image>()) image->SetRaycastTarget(!image->RaycastTarget());
                return "raycast target";
            case 8:
                if (auto* group = o->GetComponent<CanvasGroup>())
                    group->SetBlocksRaycasts(!group->BlocksRaycasts());
                else
                    o->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                return "group";
            case 9:
                o->GetRectTransform()->SetAnchoredPosition({Between(-400, 400), Between(-700, 700)});
                o->GetTransform()->SetLocalScale({Between(0.5f, 1.5f), Between(0.5f, 1.5f), 1});
                return "placement";
            case 10:
                if (auto* image = o->GetComponent<Image>())
                    ui.scene.Destroy(image);
                else
                    o->AddComponent<Image>();
                return "graphic removed or added";
            default:
                o->AddComponent<Text>()->SetRaycastTarget(Below(2) == 0);
                return "second graphic";
        }
    }
};

TEST(PointerReceiverListTest, TheKeptListAnswersAsTheWalkOfTheWholeSceneWhileTheSceneChanges) {
    ChangingScene s;
    for (int i = 0; i < 12; ++i) s.Add(nullptr);
    int hitsSeen = 0;
    for (int step = 0; step < 600; ++step) {
        const std::string change = s.Change();
        // Destruction takes effect at the end of a frame: answers are compared both before and after it.
        if (step % 3 == 0) s.ui.Frame();
        for (float x = 40; x < 1080; x += 125)
            for (float y = 40; y < 1920; y += 160) {
                const Vector2 screen = s.ui.canvas->CanvasTopLeftToScreen({x, y});
                const std::vector<SceneObject*> kept = s.ui.dispatcher->RaycastAll(screen);
                ASSERT_EQ(kept, s.ui.dispatcher->RaycastAllByWalk(screen))
                    << "after step " << step << " (" << change << ") at " << x << ", " << y;
                hitsSeen += static_cast<int>(kept.size());
            }
    }
    EXPECT_GT(hitsSeen, 1000) << "the scene must be hit often for the comparison to mean anything";
}

}  // namespace
}  // namespace Engine
