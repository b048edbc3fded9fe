#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "src/game/GamePlaySettings.h"
#include "src/game/ShapeDefinition.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// Reads the "GamePlaySettings" asset and the shape definitions it names ("BlockShapes"), checks
/// them, and creates the shape templates. Absent fields keep their creation defaults; a missing
/// file, text that is not JSON, a wrong type or a broken rule is refused with one message that names
/// the file and the field, and then nothing is created.
class GamePlaySettingsLoader {
public:
    static constexpr const char* kSettingsAsset = "GamePlaySettings";
    static constexpr const char* kShapesAsset = "BlockShapes";

    struct Result {
        std::shared_ptr<GamePlaySettings> settings;
        std::string error;
        bool Ok() const { return settings != nullptr; }
    };
    struct ShapesResult {
        std::vector<ShapeDefinition> shapes;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    /// The shared asset: loaded on the first call (templates under a new inactive top-level object
    /// "ShapeTemplates" of the active scene) and handed out again while its templates live.
    static Result LoadShared();
    /// Forgets the shared asset (a test that builds a new scene, or one that wants other data).
    static void ResetShared();
    /// Makes `settings` the shared asset (tests and tools that build their own).
    static void SetShared(std::shared_ptr<GamePlaySettings> settings);

    /// Loads both files by name and creates the templates under `templateParent`.
    static Result Load(Engine::SceneObject* templateParent);
    /// The same from already parsed documents (`settingsFile` and `shapesFile` name them in messages).
    static Result Parse(const nlohmann::ordered_json& settings, const nlohmann::ordered_json& shapes,
                        Engine::SceneObject* templateParent, const std::string& settingsFile = "GamePlaySettings.json",
                        const std::string& shapesFile = "BlockShapes.json");
    static ShapesResult ParseShapes(const nlohmann::ordered_json& shapes, const std::string& file = "BlockShapes.json");
};

}  // namespace Tilvane
