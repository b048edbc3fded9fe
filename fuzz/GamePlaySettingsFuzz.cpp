// The "GamePlaySettings" asset and the shape definitions it names, read by the game's settings loader. An
// input holding a zero byte is both files (the settings before it, the shapes after); otherwise it is the
// settings and the shapes are the shipped ones.
#include <cstdint>
#include <cstring>

#include "engine/core/Scene.h"
#include "fuzz/FuzzAssetFolder.h"
#include "src/game/GamePlaySettingsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzAssetFolder assets;
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t settingsSize = split ? static_cast<size_t>(split - data) : size;
    assets.Write("GamePlaySettings.json", data, settingsSize);
    if (split)
        assets.Write("BlockShapes.json", split + 1, size - settingsSize - 1);
    else
        assets.CopyShipped("BlockShapes.json");

    Engine::Scene scene;
    Engine::SceneObject* holder = scene.CreateObject("ShapeTemplates", nullptr, true);
    holder->SetActive(false);
    (void)Tilvane::GamePlaySettingsLoader::Load(holder);
    return 0;
}
