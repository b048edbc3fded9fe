#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

struct Sprite;

/// PNG pictures through SDL2_image's encoder: the one way a picture leaves the program (screenshots,
/// pictures tests write for looking at).
class PngFile {
public:
    /// The surface as PNG bytes; empty, with `error` set, when it cannot be encoded.
    static std::vector<uint8_t> Encode(SDL_Surface* surface, std::string* error);
    /// Writes the surface to `path`, a new or existing regular file. Every step is checked: a full disk, a
    /// missing folder or a path that is not a regular file is an error, and what was written of a failed
    /// file is removed.
    static bool Save(SDL_Surface* surface, const std::string& path, std::string* error);
    /// The same for a sprite's pixels.
    static bool Save(const Sprite& sprite, const std::string& path, std::string* error);
};

}  // namespace Engine
