#pragma once
#include <string>

namespace App {

/// The assets the app needs before any scene exists: it finds the assets folder, then generates the sprites
/// of art/sprites.json into the sprite library and the sounds of sounds/sounds.json into the audio library,
/// with the music of sounds/music.json checked now and made when a sound device first plays it. All three
/// descriptions are required.
class StartupAssets {
public:
    /// Empty on success; otherwise one message naming the file (or folder) and the fault, and nothing is
    /// kept.
    static std::string Load();

    /// Each description alone, from the assets folder in use (AssetLoader::Root), into its library; empty on
    /// success, else the message naming the file and nothing is added.
    static std::string LoadSprites();
    static std::string LoadSounds();
    /// The music, checked now and made when a sound device first plays it.
    static std::string LoadMusic();

    static constexpr const char* SpritesAsset = "art/sprites";
    static constexpr const char* SoundsAsset = "sounds/sounds";
    static constexpr const char* MusicAsset = "sounds/music";
};

}  // namespace App
