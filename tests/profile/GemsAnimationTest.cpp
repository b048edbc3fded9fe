/*
 * Checks in simulated time how a change of gems reaches the screen: a balance label that counts
 * towards the new amount, and gem images that fly to a target. The tests change the balance or
 * activate an object, step frames, then compare texts, positions and sounds just before and just
 * after an expected moment. The gem template is held statically, outside the scene, so tests that
 * set one clear it at their end.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/game/InputManager.h"
#include "src/profile/CurrencyDisplay.h"
#include "src/profile/GemsRewardAnimationPlacer.h"
#include "src/profile/RewardAddAnimation.h"
#include "tests/profile/GemsFixture.h"

namespace Tilvane {
namespace {

using Testing::GemsFixture;

struct DisplayFixture : GemsFixture {
    DisplayFixture() {
        Engine::SceneObject* label = scene.CreateObject("txtGemsBalance", canvas, true);
        // The label stays inactive until its text component is assigned, because activation
        // already writes the balance into that text. The frame and the drained sounds that follow
        // give tests a settled starting point.
        label->SetActive(false);
        display = label->AddComponent<CurrencyDisplay>();
        display->txtGemsBalance = label->AddComponent<Engine::Text>();
        label->SetActive(true);
        Frame();
        Sounds();
    }
    std::string Shown() const { return display->txtGemsBalance->GetText(); }
    /// The texts the label shows over `seconds`, each change once.
    std::vector<std::string> Watch(double seconds) {
        // Starting with the current text keeps back() valid in the loop and makes the first entry
        // the value before any change.
        std::vector<std::string> seen{Shown()};
        const double end = scene.Clock().Time() + seconds;
        while (scene.Clock().Time() < end) {
            Frame();
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }
    CurrencyDisplay* display = nullptr;
};

TEST(CurrencyDisplayTest, ACreditCountsUpInTenStepsAfterThreeQuartersOfASecond) {
    DisplayFixture f;
    f.currency->DeductGems(140);
    f.Run(2);
    ASSERT_EQ(f.Shown(), "100");
    f.Sounds();
    f.currency->AddGems(35);
    // Drops whatever the credit itself played, so the loop below meets counter sounds only.
    f.audio.Take();
    f.Run(0.7);
    EXPECT_EQ(f.Shown(), "100");
    // 35 gems in ten steps is 35 / 10 = 3 a step in whole numbers: 103 up to 130, then the
    // remaining 5 arrive together as 135. That makes eleven changes of text but ten sounds.
    EXPECT_EQ(f.Watch(1), (std::vector<std::string>{"100", "103", "106", "109", "112", "115", "118", "121",
                                                    "124", "127", "130", "135"}));
    EXPECT_EQ(f.display->lastBalance, 135);
    int ticks = 0;
    for (auto& played : f.audio.Take()) {
        EXPECT_EQ(played.name, "gems_counter");
        EXPECT_FLOAT_EQ(played.volume, 0.15f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
}

TEST(CurrencyDisplayTest, ADebitCountsDownAndTwoQuickCreditsEndAtTheLaterBalance) {
    DisplayFixture f;
    f.currency->DeductGems(105);  // 135
    f.Run(2);
    f.currency->DeductGems(35);
    // Just past the 0.75 s wait, so one step has been taken: 135 - 3 = 132. Ten steps reach 105,
    // and the last change lands on 100.
    f.Run(0.76);
    const std::vector<std::string> down = f.Watch(1);
    EXPECT_EQ(down.front(), "132");
    EXPECT_EQ(down[down.size() - 2], "105");
    EXPECT_EQ(down.back(), "100");

    f.currency->AddGems(20);
    f.Run(0.1);
    // Arrives while the first credit is still waiting to count. The label must end at 100 + 20 +
    // 40 = 160, not at the first credit's 120.
    f.currency->AddGems(40);
    f.Run(2);
    EXPECT_EQ(f.Shown(), "160");
    EXPECT_EQ(f.display->lastBalance, 160);
}

TEST(CurrencyDisplayTest, AHiddenLabelDoesNotCountAndShowsTheBalanceWhenShownAgain) {
    DisplayFixture f;
    f.display->GetSceneObject()->SetActive(false);
    f.currency->AddGems(1000);
    f.Run(2);
    EXPECT_EQ(f.Shown(), "240");
    f.display->GetSceneObject()->SetActive(true);
    EXPECT_EQ(f.Shown(), "1,240");
}

/// A "RewardAnimation" template with `gems` gem images.
Engine::SceneObject* MakeTemplate(Engine::Scene& scene, Engine::SceneObject* parent, int gems) {
    Engine::SceneObject* t = scene.CreateObject("RewardAnimation", parent, true);
    auto* animation = t->AddComponent<RewardAddAnimation>();
    for (int i = 0; i < gems; ++i) {
        Engine::SceneObject* gem = scene.CreateObject("Gem" + std::to_string(i), t, true);
        gem->AddComponent<Engine::Image>();
        // The order of this list is the order of flight, and entries after the tenth stay where
        // they are.
        animation->allElements.emplace_back(gem->GetRectTransform());
    }
    t->SetActive(false);
    RewardAddAnimation::SetTemplate(t);
    return t;
}

TEST(RewardAddAnimationTest, TheFirstTenGemsFlyOneAfterAnotherAndTheCopyGoesHalfASecondAfterTheLast) {
    for (int gems : {12, 4}) {
        SCOPED_TRACE(gems);
        GemsFixture f;
        MakeTemplate(f.scene, f.canvas, gems);
        RewardAddAnimation* copy = RewardAddAnimation::Spawn(f.canvas);
        ASSERT_NE(copy, nullptr);
        Engine::Ref<Engine::SceneObject> object(copy->GetSceneObject());
        const Engine::Vector3 target{2, 3, 0};
        copy->PlayGemsBalanceUpdateAnimation(target, 0.2f);
        // Run rounds up to whole frames, so 0.19 s takes 12 frames, about 0.2 s, the edge of the
        // delay.
        f.Run(0.19);
        EXPECT_EQ(copy->allElements[0]->Position(), (Engine::Vector3{0, 0, 0}))
            << "nothing flies during the delay";
        const int flying = std::min(gems, 10);
        // The last gem leaves 0.05 s after the one before and lands 0.5 s later.
        f.Run(0.01 + 0.05 * (flying - 1) + 0.5 + 0.02);
        // The copy must still exist here, since the loop reads its elements through a plain
        // pointer.
        ASSERT_TRUE(object);
        for (int i = 0; i < gems; ++i) {
            const bool flew = i < flying;
            const Engine::Vector3 d = copy->allElements[static_cast<size_t>(i)]->Position() - target;
            EXPECT_EQ(std::abs(d.x) + std::abs(d.y) < 1e-3, flew) << i;
        }
        f.Run(0.04);
        EXPECT_FALSE(object) << "destroyed 0.5 s after the last gem left";
    }
    RewardAddAnimation::SetTemplate(nullptr);
}

TEST(GemsRewardAnimationPlacerTest, ShowsTheGemsInsideItsWindowAndTakesThemAwayWhenHidden) {
    GemsFixture f;
    Engine::PointerDispatcher dispatcher(f.scene);
    // Set to true first, so that the false seen after activation can only come from the placer
    // being shown.
    InputManager::isTouchAvailable = true;
    f.scene.CreateObject("Input")->AddComponent<InputManager>();
    MakeTemplate(f.scene, f.canvas, 10);
    Engine::SceneObject* reward = f.scene.CreateObject("rewardAnimation", f.canvas, true);
    reward->SetActive(false);
    auto* placer = reward->AddComponent<GemsRewardAnimationPlacer>();
    placer->animationDelay = 0.3f;
    reward->SetActive(true);
    EXPECT_FALSE(InputManager::isTouchAvailable) << "touches wait for the gems";
    ASSERT_TRUE(placer->rewardAddAnimation);
    EXPECT_EQ(placer->rewardAddAnimation->GetSceneObject()->Parent(), reward);
    EXPECT_EQ(placer->rewardAddAnimation->GetSceneObject()->GetRectTransform()->AnchoredPosition(),
              (Engine::Vector2{0, 0}));
    f.Run(0.45);
    EXPECT_FALSE(placer->rewardAddAnimation->IsRoutineRunning(std::string()));
    f.Run(0.1);
    EXPECT_TRUE(placer->rewardAddAnimation->IsRoutineRunning(std::string()))
        << "the gems fly after 0.3 + 0.2 s";
    f.Run(0.5);
    EXPECT_TRUE(InputManager::isTouchAvailable);
    Engine::Ref<Engine::SceneObject> copy(placer->rewardAddAnimation->GetSceneObject());
    reward->SetActive(false);
    // The check waits one frame after hiding, which gives the removal of the copy time to take
    // effect.
    f.Frame();
    EXPECT_FALSE(copy);
    RewardAddAnimation::SetTemplate(nullptr);
}

}  // namespace
}  // namespace Tilvane
