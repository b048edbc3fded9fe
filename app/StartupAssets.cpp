/*
 * Fills the sprite and audio libraries from three JSON descriptions. Load sets the assets root
 * first, because the loaders work from it, then runs them in turn until one returns a message.
 * Each loader adds to its library only after its description has been accepted, and Load empties
 * both libraries on a failure, so sprites do not stay behind when the sounds are refused.
 */
#include "app/StartupAssets.h"

#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/MusicSynth.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/render/art/SpriteArt.h"
#include "engine/ui/Sprite.h"

namespace App {
namespace {

// Asset names carry no extension: "art/sprites" becomes art/sprites.json under the root. Used to
// put the file in front of a generator's message.
std::string FileOf(const char* asset) {
    return (Engine::AssetLoader::Root() / (std::string(asset) + ".json")).string();
}

}  // namespace

std::string StartupAssets::Load() {
    std::string error;
    auto root = Engine::AssetLoader::FindRoot(error);
    if (!root) return "cannot find the assets: " + error;
    Engine::AssetLoader::SetRoot(*root);
    error = LoadSprites();
    if (error.empty()) error = LoadSounds();
    if (error.empty()) error = LoadMusic();
    if (!error.empty()) {
        Engine::SpriteLibrary::Clear();
        Engine::AudioLibrary::Clear();
    }
    return error;
}

std::string StartupAssets::LoadSprites() {
    auto description = Engine::AssetLoader::LoadJson(SpritesAsset);
    if (!description) return description.Error().Message();
    Engine::SpriteArtResult art = Engine::SpriteArt::Generate(nlohmann::json(description.Value()));
    if (!art.Ok()) return FileOf(SpritesAsset) + ": " + art.error;
    for (std::shared_ptr<Engine::Sprite>& sprite : art.sprites) Engine::SpriteLibrary::Add(std::move(sprite));
    return {};
}

std::string StartupAssets::LoadSounds() {
    auto description = Engine::AssetLoader::LoadJson(SoundsAsset);
    if (!description) return description.Error().Message();
    Engine::SoundSynthResult synth = Engine::SoundSynth::Generate(nlohmann::json(description.Value()));
    if (!synth.Ok()) return FileOf(SoundsAsset) + ": " + synth.error;
    for (Engine::AudioClipData& clip : synth.clips) {
        // Copied first, since the move on the next line leaves the clip's own name unspecified.
        std::string name = clip.name;
        Engine::AudioLibrary::Add({name, std::make_shared<const Engine::AudioClipData>(std::move(clip))});
    }
    return {};
}

std::string StartupAssets::LoadMusic() {
    auto description = Engine::AssetLoader::LoadJson(MusicAsset);
    if (!description) return description.Error().Message();
    // Shared, because the deferred maker below runs after this function has returned and still
    // needs the description.
    auto music = std::make_shared<const nlohmann::json>(nlohmann::json(description.Value()));
    std::string fault = Engine::MusicSynth::Check(*music);
    if (!fault.empty()) return FileOf(MusicAsset) + ": " + fault;
    // Relies on Check having accepted the description: get throws when the value is not a string.
    const std::string name = (*music)["name"].get<std::string>();
    // About a second of synthesis in a debug build: only a run that will hear it pays for it.
    auto deferred = std::make_shared<Engine::DeferredClipData>([music] {
        Engine::MusicSynthResult made = Engine::MusicSynth::Generate(*music);
        return std::make_shared<const Engine::AudioClipData>(std::move(made.clip));
    });
    // The clip pointer stays null; the entry holds the maker instead.
    Engine::AudioLibrary::Add({name, nullptr, std::move(deferred)});
    return {};
}

}  // namespace App
