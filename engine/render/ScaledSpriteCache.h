#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Sprite.h"

namespace Engine {

/// Sprite pieces resampled on the CPU to the exact pixel size they are shown at, for renderers that draw
/// textured triangles slowly (SDL's software renderer): a piece of that size is a plain blended copy, and
/// area-averaged downscaling looks better than bilinear sampling too. Filtering works on premultiplied
/// colour, so transparent edges keep no dark fringe. Pieces unused for a while are freed.
class ScaledSpriteCache {
public:
    /// `lockable`: pieces are streaming textures, so that a software picture can read them to blend itself.
    explicit ScaledSpriteCache(SDL_Renderer* renderer, bool lockable = false);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    struct Piece {
        SDL_Texture* texture = nullptr;
        /// No transparent pixel: drawn at full opacity it needs no blending.
        bool opaque = false;
        /// A new number for every texture made, to tell pictures apart where an address is reused.
        uint64_t serial = 0;
    };
    /// The part `source` (sprite pixels) of the sprite at `width` × `height` pixels; null when it cannot be
    /// made.
    const Piece* Get(const Sprite& sprite, SDL_Rect source, int width, int height);
    /// Frees pieces the last `keepFrames` frames did not use, and the least recently used beyond a budget of
    /// texture bytes (a piece growing in an animation is a new size every frame).
    void EndFrame(uint64_t keepFrames = 240, size_t budgetBytes = size_t(48) << 20);
    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

    /// Resamples straight RGBA8 pixels (`pitch` pixels a row) to `w` × `h`, area-averaged when shrinking and
    /// bilinear when growing; the result is straight RGBA8, `w` pixels a row.
    static void Resample(const uint32_t* pixels, int pitch, SDL_Rect source, int w, int h, uint32_t* out);

private:
    struct Buffers;
    /// Where resampled pixels go: `pitch` pixels a row, as ARGB8888 or as straight RGBA8.
    struct Output {
        uint32_t* pixels;
        int pitch;
        bool argb;
    };
    /// True when every pixel came out opaque.
    static bool Resample(const uint32_t* pixels, int pitch, SDL_Rect source, int w, int h, Output out,
                         Buffers& buffers);

    struct Key {
        const Sprite* sprite;
        int sx, sy, sw, sh, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Piece piece;
        size_t bytes = 0;
        uint64_t version = 0;
        // A sprite at a reused address is told apart by its name and size.
        std::string name;
        int spriteWidth = 0, spriteHeight = 0;
        uint64_t lastUsed = 0;
        uint64_t madeAt = 0;
    };
    SDL_Renderer* renderer_;
    bool lockable_;
    uint64_t frame_ = 1;
    uint64_t buffersUsedAt_ = 0;
    uint64_t nextSerial_ = 1;
    size_t bytes_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace Engine
