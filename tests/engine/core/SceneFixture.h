#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace EngineTests {

/// A shared record of what happened, each entry as "tag:What@frame".
using Journal = std::vector<std::string>;

/// A component that writes every lifecycle call into a journal and can run a test's code in its hooks.
class Probe : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(Probe)

    Probe() = default;
    Probe(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}

    Journal* journal = nullptr;
    std::string tag;
    std::function<void(Probe&)> onStart, onUpdate, onDisable, onDestroy;
    float lastDt = -1;

    void Note(const std::string& what) {
        if (!journal) return;
        auto* s = GetSceneObject() ? GetSceneObject()->GetScene() : nullptr;
        journal->push_back(tag + ":" + what + "@" + std::to_string(s ? s->Clock().FrameCount() : 0));
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update(float dt) override {
        lastDt = dt;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

/// A scene run at the fixed step of the headless back end, with a journal for probes.
class SceneTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    Journal journal;  // declared first: the scene's teardown still writes into it
    Engine::Scene scene;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.RunFrame(kStep);
    }
    uint64_t Frame() const { return scene.Clock().FrameCount(); }

    Probe* AddProbe(Engine::SceneObject* object, const std::string& tag) {
        return object->AddComponent<Probe>(&journal, tag);
    }
    /// An object that is inactive from the start, so that nothing added to it awakes.
    Engine::SceneObject* CreateInactive(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto* o = scene.CreateObject(name, parent);
        o->SetActive(false);
        return o;
    }
    /// The journal so far, emptied.
    Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace EngineTests
