// The sprite description (art/sprites.json) read and drawn as the app does at start-up.
#include <cstdint>

#include "app/StartupAssets.h"
#include "engine/ui/Sprite.h"
#include "fuzz/FuzzAssetFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzAssetFolder assets;
    assets.Write(std::string(App::StartupAssets::SpritesAsset) + ".json", data, size);
    (void)App::StartupAssets::LoadSprites();
    Engine::SpriteLibrary::Clear();
    return 0;
}
