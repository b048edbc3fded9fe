// The sound description (sounds/sounds.json) read and synthesised as the app does at start-up.
#include <cstdint>

#include "app/StartupAssets.h"
#include "engine/audio/AudioSource.h"
#include "fuzz/FuzzAssetFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::FuzzAssetFolder assets;
    assets.Write(std::string(App::StartupAssets::SoundsAsset) + ".json", data, size);
    (void)App::StartupAssets::LoadSounds();
    Engine::AudioLibrary::Clear();
    return 0;
}
