#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "tests/localization/LocalizationFixture.h"

namespace Engine {
class Text;
}

namespace Tilvane::Testing {

/// LocalizationFixture with a UI: camera, canvas at 1080 × 1920, the pointer dispatcher, the input gate and
/// the press feedback with a sound recorder.
class LocalizedUiFixture : public LocalizationFixture {
protected:
    LocalizedUiFixture();
    ~LocalizedUiFixture() override;

    /// A label with its authored text, 400 × 100 at `position` (canvas units from its parent's centre).
    Engine::Text* Label(const std::string& name, const std::string& authored,
                        Engine::SceneObject* parent = nullptr, Engine::Vector2 position = {0, 0});
    /// A pointer press and release at the centre of `target`, a frame after each, as a finger's tap.
    void Tap(const Engine::SceneObject& target);
    /// Names of the sounds played since the last call.
    std::vector<std::string> Sounds();

    Engine::RecordingAudioOutput audio;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    std::unique_ptr<Engine::PointerDispatcher> dispatcher;
};

}  // namespace Tilvane::Testing
