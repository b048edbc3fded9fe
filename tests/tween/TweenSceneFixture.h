#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace TweenTesting {

/// A scene run on fixed 1/60 s frames. Tweens are made inside a frame, as game code makes them, through
/// `InFrame`; that frame is frame 1 of a test, so a tween's first step comes in frame 2.
class TweenSceneFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kStep);
    }

    /// Runs `make` in the input phase of one new frame (before its updates) and returns what it returns.
    template <class F>
    auto InFrame(F make) {
        using Result = decltype(make());
        Result result{};
        const int hook = scene.AddFrameHook(Engine::FramePhase::Input, [&] { result = make(); });
        scene.RunFrame(kStep);
        scene.RemoveFrameHook(hook);
        return result;
    }

    Engine::SceneObject* NewObject(const std::string& name = "target", bool rect = false) {
        return scene.CreateObject(name, nullptr, rect);
    }

    uint64_t Frame() const { return scene.Clock().FrameCount(); }

    Engine::Scene scene;
};

/// The scene with one plain object to tween, whose local x is read through `X`.
class TweenObjectFixture : public TweenSceneFixture {
protected:
    float X() const { return object->GetTransform()->LocalPosition().x; }

    Engine::SceneObject* object = NewObject();
};

}  // namespace TweenTesting
