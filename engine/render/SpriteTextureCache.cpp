#include "engine/render/SpriteTextureCache.h"

namespace Engine {

SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [sprite, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextureCache::Get(const Sprite& sprite) {
    Entry& e = entries_[&sprite];
    e.lastUsed = frame_;
    // A sprite at a reused address is told apart by its name and size as well as its version.
    if (e.texture && e.version == sprite.version && e.width == sprite.width && e.height == sprite.height &&
        e.name == sprite.name)
        return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{nullptr, sprite.version, sprite.width, sprite.height, sprite.name, frame_};
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.pixels.size() < size_t(sprite.width) * sprite.height)
        return nullptr;
    // The pixels hold R, G, B, A bytes in memory order, which is what RGBA32 names on every platform.
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                  lockable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                  sprite.width, sprite.height);
    if (!e.texture) return nullptr;
    SDL_UpdateTexture(e.texture, nullptr, sprite.pixels.data(), sprite.width * 4);
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e.texture;
}

void SpriteTextureCache::EndFrame(uint64_t keepFrames) {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
