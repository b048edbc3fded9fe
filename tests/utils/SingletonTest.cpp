#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/utils/Singleton.h"

namespace {

using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;

// Runs the shared creation step, like the sound controller.
class StepRunningManager : public Tilvane::Singleton<StepRunningManager> {
public:
    int awakeWork = 0;

protected:
    void OnAwake() override { ++awakeWork; }
};

// Declares its own creation step, like the theme manager.
class OwnStepManager : public Tilvane::Singleton<OwnStepManager, Tilvane::CreationStep::Own> {
public:
    int awakeWork = 0;

protected:
    void OnAwake() override { ++awakeWork; }
};

// A second component that shares an object with a manager.
class Passenger : public Engine::Component {};

class SingletonTest : public ::testing::Test {
protected:
    void Frame() { scene.RunFrame(1.0 / 60.0); }
    Scene scene;
};

TEST_F(SingletonTest, ReadingAnAbsentManagerCreatesAControllerObjectOnce) {
    StepRunningManager* first = StepRunningManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject()->Name(), "Controller");
    EXPECT_EQ(first->GetSceneObject()->Parent(), nullptr);
    EXPECT_EQ(first->awakeWork, 1);
    EXPECT_EQ(scene.RootCount(), 1u);

    Frame();
    EXPECT_EQ(StepRunningManager::Instance(), first);
    EXPECT_EQ(scene.RootCount(), 1u);

    // The own-step kind is registered by the read itself.
    OwnStepManager* own = OwnStepManager::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetSceneObject()->Name(), "Controller");
    EXPECT_EQ(OwnStepManager::Instance(), own);
    EXPECT_EQ(scene.RootCount(), 2u);
}

TEST_F(SingletonTest, ReadingFindsAnExistingManagerAndSearchesOnlyOnce) {
    auto* a = scene.CreateObject("Themes")->AddComponent<OwnStepManager>();
    EXPECT_EQ(OwnStepManager::Instance(), a);

    // A manager placed before the first one would win a new search; the registered one stays.
    SceneObject* earlier = scene.CreateObject("EarlierThemes");
    earlier->SetSiblingIndex(0);
    auto* b = earlier->AddComponent<OwnStepManager>();
    ASSERT_EQ(scene.FindObjectOfType<OwnStepManager>(), b);
    EXPECT_EQ(OwnStepManager::Instance(), a);
}

// A manager on a window that is not showing (the game screen's controller at home) is the one to use:
// reading it must not leave a stray second manager in the scene. An active one still comes first.
TEST_F(SingletonTest, ManagerOnAnInactiveObjectIsFoundRatherThanCreatingAStray) {
    SceneObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<OwnStepManager>();
    EXPECT_EQ(OwnStepManager::Instance(), inactive);
    EXPECT_EQ(scene.RootCount(), 1u) << "no \"Controller\" object was made";

    SceneObject* shown = scene.CreateObject("Shown");
    auto* active = shown->AddComponent<OwnStepManager>();
    scene.Destroy(hidden);
    Frame();
    EXPECT_EQ(OwnStepManager::Instance(), active);
}

TEST_F(SingletonTest, SecondStepRunningManagerDestroysItsOwnWholeObject) {
    auto* first = scene.CreateObject("Audio")->AddComponent<StepRunningManager>();
    EXPECT_EQ(StepRunningManager::Instance(), first);

    SceneObject* duplicateObject = scene.CreateObject("AudioCopy");
    Ref<Passenger> passenger = duplicateObject->AddComponent<Passenger>();
    Ref<StepRunningManager> duplicate = duplicateObject->AddComponent<StepRunningManager>();
    Ref<SceneObject> duplicateRef = duplicateObject;
    EXPECT_TRUE(duplicateObject->IsDestroyRequested());
    EXPECT_EQ(duplicate->awakeWork, 0);  // its own start-up work never runs

    Frame();
    EXPECT_FALSE(duplicateRef);
    EXPECT_FALSE(duplicate);
    EXPECT_FALSE(passenger);
    EXPECT_EQ(StepRunningManager::Instance(), first);
    EXPECT_EQ(first->awakeWork, 1);
}

TEST_F(SingletonTest, SecondOwnStepManagerSurvivesAndTheFirstRegisteredStays) {
    auto* first = scene.CreateObject("Themes")->AddComponent<OwnStepManager>();
    EXPECT_EQ(OwnStepManager::Instance(), first);

    SceneObject* secondObject = scene.CreateObject("ThemesCopy");
    auto* second = secondObject->AddComponent<OwnStepManager>();
    Ref<OwnStepManager> secondRef = second;
    Frame();
    EXPECT_TRUE(secondRef);
    EXPECT_FALSE(secondObject->IsDestroyRequested());
    EXPECT_EQ(second->awakeWork, 1);
    EXPECT_EQ(OwnStepManager::Instance(), first);
}

TEST_F(SingletonTest, StepRunningManagerRegistersOnCreationWithoutARead) {
    auto* created = scene.CreateObject("Audio")->AddComponent<StepRunningManager>();
    // A manager placed before it would win a search; the registration made on creation is what counts.
    SceneObject* earlier = scene.CreateObject("Earlier");
    earlier->SetActive(false);
    earlier->AddComponent<StepRunningManager>();
    earlier->SetSiblingIndex(0);
    EXPECT_EQ(StepRunningManager::Instance(), created);
    // Activating the earlier copy later runs its creation step, which removes it.
    earlier->SetActive(true);
    EXPECT_TRUE(earlier->IsDestroyRequested());
}

TEST_F(SingletonTest, AfterTheRegisteredObjectIsDestroyedTheNextReadSearchesAgain) {
    auto* first = scene.CreateObject("Themes")->AddComponent<OwnStepManager>();
    auto* other = scene.CreateObject("MoreThemes")->AddComponent<OwnStepManager>();
    EXPECT_EQ(OwnStepManager::Instance(), first);

    scene.Destroy(first->GetSceneObject());
    Frame();
    EXPECT_EQ(OwnStepManager::Instance(), other);

    scene.Destroy(other->GetSceneObject());
    Frame();
    OwnStepManager* fresh = OwnStepManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetSceneObject()->Name(), "Controller");
    EXPECT_EQ(fresh->awakeWork, 1);
}

TEST_F(SingletonTest, DestroyedStepRunningManagerLetsTheNextCopyRegisterOnCreation) {
    auto* first = StepRunningManager::Instance();
    scene.Destroy(first->GetSceneObject());
    Frame();

    auto* next = scene.CreateObject("Audio")->AddComponent<StepRunningManager>();
    EXPECT_FALSE(next->GetSceneObject()->IsDestroyRequested());
    EXPECT_EQ(StepRunningManager::Instance(), next);
}

TEST(SingletonWithoutSceneTest, ReadingWithoutAnActiveSceneGivesNull) {
    Scene* previous = Scene::Active();
    Scene::SetActive(nullptr);
    EXPECT_EQ(StepRunningManager::Instance(), nullptr);
    Scene::SetActive(previous);
}

}  // namespace
