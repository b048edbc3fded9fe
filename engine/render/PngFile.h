#pragma once
#include <string>

struct SDL_Surface;

namespace Engine {

struct Sprite;

/// PNG pictures through SDL2_image's encoder: the one way a picture leaves the program (screenshots,
/// pictures tests write for looking at).
class PngFile {
public:
    /// The surface as PNG bytes, encoded whole in memory before any file is touched; empty, with `error`
    /// set, when it cannot be encoded.
    static std::string Encode(SDL_Surface* surface, std::string* error);
    /// Writes the surface to `path` through OutputFile: only a regular file, new or existing, never one of
    /// the open preferences store's files; every write and the close are checked, so a full disk is an error.
    static bool Save(SDL_Surface* surface, const std::string& path, std::string* error);
    /// The same for a sprite's pixels.
    static bool Save(const Sprite& sprite, const std::string& path, std::string* error);
};

}  // namespace Engine
