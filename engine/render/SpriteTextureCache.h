#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ui/Sprite.h"

namespace Engine {

/// Textures of sprites for one SDL renderer, made on first use from the sprite's pixels (linear filtering)
/// and remade when the sprite's version changes. Textures unused for a while are freed.
class SpriteTextureCache {
public:
    /// `lockable`: streaming textures, so that a software picture can read them to draw triangles itself.
    explicit SpriteTextureCache(SDL_Renderer* renderer, bool lockable = false)
        : renderer_(renderer), lockable_(lockable) {}
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    /// Null for a sprite without pixels or when the texture cannot be made.
    SDL_Texture* Get(const Sprite& sprite);
    void EndFrame(uint64_t keepFrames = 600);
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        std::string name;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    bool lockable_;
    uint64_t frame_ = 1;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace Engine
