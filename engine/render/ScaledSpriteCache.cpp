/*
 * Serves sprite pieces as textures already filtered to the size they are drawn at. Get looks a
 * piece up by sprite address, source rectangle and output size; on a miss or a changed sprite it
 * filters the pixels in two weighted passes and writes them to a new texture. EndFrame closes the
 * frame: it drops old pieces, may release the working buffers and advances the frame counter that
 * Get stamps on entries. The byte total must follow each texture made or dropped, as the budget
 * rests on it. Piece pointers stay good until EndFrame erases their entry.
 */
#include "engine/render/ScaledSpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/CacheAge.h"
#include "engine/render/PremultipliedRow.h"

namespace Engine {

namespace {

using Premultiplied = PremultipliedRow::Pixel;

// The alpha lane is multiplied by one, so it is only scaled to 0..1 while colour is also weighted
// by alpha: bytes 255, 0, 0, 128 become about 0.502, 0, 0, 0.502.
Premultiplied Load(uint32_t p) {
    uint8_t c[4];
    std::memcpy(c, &p, 4);
    const float a = c[3] / 255.0f;
    const Premultiplied bytes = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    const Premultiplied alpha = {a, a, a, 1.0f};
    return bytes / 255.0f * alpha;
}

// Weights of source samples for each output sample along one axis: box coverage when shrinking, a tent
// (bilinear) when growing. Output sample o takes taps[start[o]] up to taps[start[o + 1]].
struct Tap {
    int index;
    float weight;
};
struct Taps {
    std::vector<Tap> taps;
    std::vector<size_t> start;
};
// Lengths must be positive. Shrinking 3 to 2 gives scale 1.5: output 0 covers 0 to 1.5 and takes
// samples 0 and 1 with weights 2/3 and 1/3. Growing 2 to 4 puts output 0 at centre -0.25, so both
// taps clamp to sample 0 with weights 0.25 and 0.75, which still sum to one. At equal lengths the
// weights are 1 and 0, a plain copy.
void MakeTaps(int sourceStart, int sourceLength, int outLength, Taps& out) {
    out.taps.clear();
    out.start.assign(1, 0);
    const float scale = float(sourceLength) / float(outLength);
    for (int o = 0; o < outLength; ++o) {
        if (scale > 1) {
            float from = o * scale, to = (o + 1) * scale;
            for (int s = int(std::floor(from)); s < int(std::ceil(to)); ++s) {
                float w = std::min(to, float(s + 1)) - std::max(from, float(s));
                if (w > 0) out.taps.push_back({sourceStart + std::clamp(s, 0, sourceLength - 1), w / scale});
            }
        } else {
            float centre = (o + 0.5f) * scale - 0.5f;
            int s0 = int(std::floor(centre));
            float f = centre - float(s0);
            out.taps.push_back({sourceStart + std::clamp(s0, 0, sourceLength - 1), 1 - f});
            out.taps.push_back({sourceStart + std::clamp(s0 + 1, 0, sourceLength - 1), f});
        }
        out.start.push_back(out.taps.size());
    }
}

}  // namespace

// Kept between pieces: large buffers made afresh for each piece cost more in page faults than the filtering.
struct ScaledSpriteCache::Buffers {
    Taps xs, ys;
    std::vector<Premultiplied> loaded, rows, acc;
    std::vector<uint32_t> argb;
    // Capacity is counted, not size, because a vector resized to a smaller piece keeps its memory.
    size_t Bytes() const {
        return (loaded.capacity() + rows.capacity() + acc.capacity()) * sizeof(Premultiplied) +
               argb.capacity() * sizeof(uint32_t);
    }
};

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer* renderer, bool lockable)
    : renderer_(renderer), lockable_(lockable), buffers_(std::make_unique<Buffers>()) {}

size_t ScaledSpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// The renderer must still exist here, since SDL frees a renderer's textures along with it.
ScaledSpriteCache::~ScaledSpriteCache() {
    for (auto& [key, e] : entries_)
        if (e.piece.texture) SDL_DestroyTexture(e.piece.texture);
}

void ScaledSpriteCache::Resample(const uint32_t* pixels, int pitch, SDL_Rect source, int w, int h,
                                 uint32_t* out) {
    Buffers buffers;
    Resample(pixels, pitch, source, w, h, {out, w, false}, buffers);
}

bool ScaledSpriteCache::Resample(const uint32_t* pixels, int pitch, SDL_Rect source, int w, int h, Output out,
                                 Buffers& buffers) {
    Taps& xs = buffers.xs;
    Taps& ys = buffers.ys;
    std::vector<Premultiplied>& loaded = buffers.loaded;
    std::vector<Premultiplied>& rows = buffers.rows;
    std::vector<Premultiplied>& acc = buffers.acc;
    // Tap indices are positions in the whole picture, so the passes below take off source.x and
    // source.y to reach buffers that hold just the piece.
    MakeTaps(source.x, source.w, w, xs);
    MakeTaps(source.y, source.h, h, ys);
    // Each source pixel premultiplied once, then a horizontal pass over the source rows and a vertical one.
    loaded.resize(size_t(source.w) * size_t(source.h));
    for (int sy = 0; sy < source.h; ++sy) {
        const uint32_t* row = pixels + size_t(source.y + sy) * size_t(pitch) + size_t(source.x);
        for (int sx = 0; sx < source.w; ++sx)
            loaded[size_t(sy) * size_t(source.w) + size_t(sx)] = Load(row[sx]);
    }
    rows.resize(size_t(source.h) * size_t(w));
    for (int sy = 0; sy < source.h; ++sy) {
        const Premultiplied* row = loaded.data() + size_t(sy) * size_t(source.w) - size_t(source.x);
        for (int x = 0; x < w; ++x) {
            // This single-pixel sum hides the row buffer of the same name, which the vertical pass
            // uses.
            Premultiplied acc = {0, 0, 0, 0};
            for (size_t k = xs.start[size_t(x)]; k < xs.start[size_t(x) + 1]; ++k)
                acc += row[xs.taps[k].index] * xs.taps[k].weight;
            rows[size_t(sy) * size_t(w) + size_t(x)] = acc;
        }
    }
    // Row by row, tap by tap: each pixel still sums its taps in order, and the inner loop runs straight.
    acc.resize(size_t(w));
    uint32_t alphas = 0xffffffffu;
    for (int y = 0; y < h; ++y) {
        std::fill(acc.begin(), acc.end(), Premultiplied{0, 0, 0, 0});
        for (size_t k = ys.start[size_t(y)]; k < ys.start[size_t(y) + 1]; ++k) {
            const Premultiplied* row = rows.data() + size_t(ys.taps[k].index - source.y) * size_t(w);
            const float weight = ys.taps[k].weight;
            for (int x = 0; x < w; ++x) acc[size_t(x)] += row[x] * weight;
        }
        uint32_t* line = out.pixels + size_t(y) * size_t(out.pitch);
        alphas &= PremultipliedRow::Store(acc.data(), w, line, out.argb);
    }
    // The AND keeps a top byte of 0xff only if each pixel's alpha is 255; a single 254 leaves 0xfe
    // and the piece counts as see-through.
    return alphas >> 24 == 0xffu;
}

const ScaledSpriteCache::Piece* ScaledSpriteCache::Get(const Sprite& sprite, SDL_Rect source, int width,
                                                       int height) {
    if (width <= 0 || height <= 0 || sprite.width <= 0 || sprite.height <= 0) return nullptr;
    if (sprite.pixels.size() < size_t(sprite.width) * size_t(sprite.height)) return nullptr;
    // The origin is clamped first so that at least one pixel is left for the size: in a sprite 64
    // wide, x 60 with width 10 becomes width 4. Clamping before the lookup also lets requests that
    // end up as the same rectangle share an entry.
    source.x = std::clamp(source.x, 0, sprite.width - 1);
    source.y = std::clamp(source.y, 0, sprite.height - 1);
    source.w = std::clamp(source.w, 1, sprite.width - source.x);
    source.h = std::clamp(source.h, 1, sprite.height - source.y);
    Entry& e = entries_[Key{&sprite, source.x, source.y, source.w, source.h, width, height}];
    // Stamped on hits as well as misses, which keeps a piece used this frame out of the budget
    // pass in EndFrame.
    e.lastUsed = frame_;
    if (e.piece.texture && e.version == sprite.version && e.spriteWidth == sprite.width &&
        e.spriteHeight == sprite.height && e.name == sprite.name)
        return &e.piece;
    // The old texture and its bytes are taken off before the new one is tried, so if creation
    // fails the entry holds no texture and counts for nothing, and the next Get tries again.
    if (e.piece.texture) SDL_DestroyTexture(e.piece.texture);
    bytes_ -= e.bytes;
    e.piece = {};
    e.bytes = 0;
    e.version = sprite.version;
    e.madeAt = frame_;
    e.name = sprite.name;
    e.spriteWidth = sprite.width, e.spriteHeight = sprite.height;

    buffersUsedAt_ = frame_;
    // ARGB8888 has the colour layout of the usual window surfaces (and of the offscreen one), which lets SDL
    // blend with its fast same-layout blitter instead of decoding every pixel.
    e.piece.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          lockable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!e.piece.texture) return nullptr;
    bool opaque = false;
    void* locked = nullptr;
    int lockedPitch = 0;
    // SDL gives the pitch in bytes, hence the division by 4 below. If the lock fails, the other
    // branch fills the texture through a buffer instead.
    if (lockable_ && SDL_LockTexture(e.piece.texture, nullptr, &locked, &lockedPitch) == 0) {
        // Written where the texture keeps its pixels, with no copy on the way.
        opaque = Resample(sprite.pixels.data(), sprite.width, source, width, height,
                          {static_cast<uint32_t*>(locked), lockedPitch / 4, true}, *buffers_);
        SDL_UnlockTexture(e.piece.texture);
    } else {
        std::vector<uint32_t>& argb = buffers_->argb;
        argb.resize(size_t(width) * size_t(height));
        opaque = Resample(sprite.pixels.data(), sprite.width, source, width, height,
                          {argb.data(), width, true}, *buffers_);
        SDL_UpdateTexture(e.piece.texture, nullptr, argb.data(), width * 4);
    }
    e.bytes = size_t(width) * size_t(height) * 4;
    bytes_ += e.bytes;
    SDL_SetTextureBlendMode(e.piece.texture, SDL_BLENDMODE_BLEND);
    e.piece.opaque = opaque;
    // Taken only once a texture is made, so zero never marks a real piece.
    e.piece.serial = nextSerial_++;
    return &e.piece;
}

// Meant to run once a frame, after the pieces have been drawn, because it may destroy their
// textures.
void ScaledSpriteCache::EndFrame(uint64_t keepFrames, size_t budgetBytes) {
    auto drop = [&](auto it) {
        bytes_ -= it->second.bytes;
        if (it->second.piece.texture) SDL_DestroyTexture(it->second.piece.texture);
        return entries_.erase(it);
    };
    // Going over budget drops the oldest pieces until half is left, from above 48 MiB to 24 by
    // default, so the sort is not repeated for each new piece. Pieces used this frame are spared,
    // so the total can stay over budget.
    if (bytes_ > budgetBytes) {
        // Keys are copied out because dropping entries while walking the map would invalidate the
        // iterator in use.
        std::vector<std::pair<uint64_t, Key>> byAge;
        for (auto& [key, e] : entries_)
            if (e.lastUsed < frame_) byAge.emplace_back(e.lastUsed, key);
        std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [used, key] : byAge) {
            if (bytes_ <= budgetBytes / 2) break;
            drop(entries_.find(key));
        }
    }
    // What a window's pieces need is kept; a whole-screen piece's buffers go once a burst of resampling
    // (a window growing in makes new sizes every frame) is over: as long as the burst's pieces are kept.
    if (frame_ - buffersUsedAt_ >= CacheAge::kSingleFrameKeep && buffers_->Bytes() > (size_t(4) << 20))
        *buffers_ = Buffers{};
    // Advanced after the budget pass, which compares against the frame just ended.
    ++frame_;
    // The sweep over all entries runs on one frame in 30, so a stale piece may linger up to 29
    // frames more.
    if (frame_ % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = CacheAge::Stale(frame_, it->second.lastUsed, it->second.madeAt, keepFrames) ? drop(it)
                                                                                         : std::next(it);
}

}  // namespace Engine
