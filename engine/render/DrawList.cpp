/*
 * Records drawing steps as a list of commands, replays that list, and works out which parts of the
 * picture differ between two lists. Fill, Copy and Geometry append commands in painting order; the
 * triangles' data goes into two arrays shared by the whole list, and each geometry command holds a
 * range of them. Compare walks two lists and marks the differing areas in a DamageGrid, and
 * PlayWithin can then repaint one clip rectangle at a time. Each replayed command goes either
 * through SDL or, given a PixelTarget, straight into pixels, with SDL's queue flushed first so
 * that the painting order holds.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/DamageGrid.h"
#include "engine/render/PixelTriangles.h"

namespace Engine {

namespace {

// Strict comparisons make rectangles that only share an edge count as apart: with `a` at x 0, 10
// wide, and `b` at x 10, the test 10 < 10 fails.
bool Intersects(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Matches a command in one list with its counterpart in another. The source pointer serves as an
// identity only and is never followed here.
struct Key {
    const void* source;
    uint32_t part;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<const void*>()(k.source) * 31u ^ k.part; }
};
Key KeyOf(const DrawList::Command& c) { return {c.source, c.part}; }

// Runs `draw(texels, pitch in pixels, format, width, height)` on a streaming texture's pixels when
// `accept(format, width, height)`, once what SDL has queued (which lies below) is drawn; false when the
// texture cannot be read or `draw` declines.
template <typename Accept, typename Draw>
bool WithTexels(SDL_Renderer* renderer, SDL_Texture* texture, Accept accept, Draw draw) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        !accept(format, w, h))
        return false;
    void* texels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer);
    if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return false;
    // SDL gives the pitch in bytes, and 256 bytes become 64 pixels. The division holds only for
    // four-byte formats, so `accept` must let no others through.
    const bool drawn = draw(static_cast<const uint32_t*>(texels), pitch / 4, format, w, h);
    SDL_UnlockTexture(texture);
    return drawn;
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    joinable_ = false;
}

// A fill or copy counts as the two triangles of a rectangle; geometry has three indices to a
// triangle. One copy and a geometry command of 12 indices give 2 + 4 = 6.
size_t DrawList::Triangles() const {
    size_t n = 0;
    for (const Command& c : commands_) n += c.kind == Command::Kind::Geometry ? c.indexCount / 3 : 2;
    return n;
}

void DrawList::Fill(const void* source, uint32_t part, SDL_Rect rect, SDL_Color color, SDL_BlendMode blend) {
    // Geometry's join test does not look at the last command's kind, so this flag is what keeps
    // later triangles from being appended to a fill or a copy.
    joinable_ = false;
    Command c;
    c.kind = Command::Kind::Fill;
    c.blend = blend;
    c.color = color;
    c.bounds = rect;
    c.source = source, c.part = part;
    commands_.push_back(c);
}

// The texture is kept as a bare pointer and used at replay, so it must still exist then. `content`
// tells apart two states of one texture: Same treats a different number as a change even when the
// pointer is equal.
void DrawList::Copy(const void* source, uint32_t part, SDL_Texture* texture, uint64_t content, SDL_Rect dst,
                    SDL_Color color, SDL_BlendMode blend) {
    joinable_ = false;
    Command c;
    c.kind = Command::Kind::Copy;
    c.blend = blend;
    c.color = color;
    c.texture = texture, c.content = content;
    c.bounds = dst;
    c.source = source, c.part = part;
    commands_.push_back(c);
}

// Triangles that directly follow others with the same texture and content are joined to that
// command, which keeps the source and part of its first call. Compare therefore sees the whole run
// under that one key.
void DrawList::Geometry(const void* source, uint32_t part, SDL_Texture* texture, uint64_t content,
                        const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    // Returns without touching `joinable_`, so an empty call does not break a run.
    if (vertices.empty() || indices.empty()) return;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const SDL_Vertex& v : vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // A pixel beyond the corners on every side: filtering and rasterisation rules can reach it.
    SDL_Rect box{int(std::floor(minX)) - 1, int(std::floor(minY)) - 1, 0, 0};
    // With corners from 10.2 to 20.5, x is 9 and the width 21 + 2 - 9 = 14, which covers pixels 9
    // to 22.
    box.w = int(std::ceil(maxX)) + 2 - box.x, box.h = int(std::ceil(maxY)) + 2 - box.y;

    Command* c = nullptr;
    if (joinable_ && !commands_.empty() && commands_.back().texture == texture &&
        commands_.back().content == content) {
        c = &commands_.back();
        SDL_Rect u;
        SDL_UnionRect(&c->bounds, &box, &u);
        // One box stands for the whole run, so a change in any of its triangles damages all of it.
        c->bounds = u;
    } else {
        commands_.emplace_back();
        c = &commands_.back();
        c->kind = Command::Kind::Geometry;
        c->blend = SDL_BLENDMODE_BLEND;
        c->texture = texture, c->content = content;
        c->bounds = box;
        c->source = source, c->part = part;
        // Kept as offsets, since pointers into the arrays would dangle once these grow.
        c->firstVertex = uint32_t(vertices_.size());
        c->firstIndex = uint32_t(indices_.size());
    }
    // Indices count from the command's own first vertex, as replay passes the vertex array from
    // there. It must be taken before the insert: when a run already has 4 vertices, new indices 0,
    // 1, 2 are stored as 4, 5, 6.
    const int base = int(vertices_.size() - c->firstVertex);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    c->vertexCount += uint32_t(vertices.size());
    c->indexCount += uint32_t(indices.size());
    joinable_ = true;
}

void DrawList::PlayOne(SDL_Renderer* r, const Command& c) const {
    switch (c.kind) {
        case Command::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(r, &c.bounds);
            break;
        case Command::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderCopy(r, c.texture, nullptr, &c.bounds);
            break;
        case Command::Kind::Geometry:
            // The vertices carry the tint; the texture's own modulation stays neutral whatever a copy set.
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, c.blend);
            }
            // SDL takes the blend mode from the texture when there is one; this setting serves
            // triangles without a texture.
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_RenderGeometry(r, c.texture, vertices_.data() + c.firstVertex, int(c.vertexCount),
                               indices_.data() + c.firstIndex, int(c.indexCount));
            break;
    }
}

// Draws the half-open range from `from` up to `to`, cut to the list's length: 2 to 5 in a list of
// 4 draws commands 2 and 3.
void DrawList::Play(SDL_Renderer* renderer, size_t from, size_t to) const {
    for (size_t i = from; i < std::min(to, commands_.size()); ++i) PlayOne(renderer, commands_[i]);
}

// Repaints one rectangle from command `from` onward. The renderer's clip is removed at the end,
// not restored, so a caller's own clip has to be set again.
void DrawList::PlayWithin(SDL_Renderer* renderer, SDL_Rect clip, size_t from,
                          const PixelTarget* pixels) const {
    SDL_RenderSetClipRect(renderer, &clip);
    for (size_t i = from; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (!Intersects(c.bounds, clip)) continue;
        if (!pixels || !DrawDirectly(renderer, c, *pixels, clip)) PlayOne(renderer, c);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Returns true when the command has been drawn into `pixels`; false leaves it to PlayOne.
bool DrawList::DrawDirectly(SDL_Renderer* renderer, const Command& c, const PixelTarget& pixels,
                            SDL_Rect clip) const {
    const bool modulated = c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255;
    if (c.kind == Command::Kind::Fill) {
        if (c.blend == SDL_BLENDMODE_NONE) {
            SDL_RenderFlush(renderer);  // what SDL has queued lies below
            // Packs the colour with alpha in the top byte: alpha 255 and red, green, blue 16, 32,
            // 48 give 0xFF102030. The casts come before the shifts because 255 << 24 does not fit
            // a signed int.
            PixelBlend::Set(
                pixels, c.bounds, clip,
                uint32_t(c.color.a) << 24 | uint32_t(c.color.r) << 16 | uint32_t(c.color.g) << 8 | c.color.b);
            return true;
        }
        if (c.blend != SDL_BLENDMODE_BLEND || c.color.a == 255) return false;
        SDL_RenderFlush(renderer);
        PixelBlend::Fill(pixels, c.bounds, clip, c.color);
        return true;
    }
    if (c.kind == Command::Kind::Geometry) return DrawTrianglesDirectly(renderer, c, pixels, clip);
    // An unblended copy under a tint is left to SDL.
    if (c.blend == SDL_BLENDMODE_NONE ? modulated : c.blend != SDL_BLENDMODE_BLEND) return false;
    return WithTexels(
        renderer, c.texture,
        [&](Uint32 format, int w, int h) {
            // Equal sizes mean one texel per pixel. A 64 × 64 texture shown at 128 × 128 needs
            // scaling and goes to SDL.
            return format == SDL_PIXELFORMAT_ARGB8888 && w == c.bounds.w && h == c.bounds.h;
        },
        [&](const uint32_t* from, int pitch, Uint32, int, int) {
            if (c.blend == SDL_BLENDMODE_NONE)
                PixelBlend::Put(pixels, c.bounds, clip, from, pitch);
            else if (modulated)
                PixelBlend::Copy(pixels, c.bounds, clip, from, pitch, c.color);
            else
                PixelBlend::Over(pixels, c.bounds, clip, from, pitch);
            return true;
        });
}

bool DrawList::DrawTrianglesDirectly(SDL_Renderer* renderer, const Command& c, const PixelTarget& pixels,
                                     SDL_Rect clip) const {
    if (!c.texture || c.blend != SDL_BLENDMODE_BLEND) return false;
    // SDL takes the points through the renderer's scale and viewport; drawn here only where those do nothing.
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0) return false;
    return WithTexels(
        renderer, c.texture,
        [](Uint32 format, int, int) {
            return format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_ARGB8888;
        },
        [&](const uint32_t* texels, int pitch, Uint32 format, int w, int h) {
            const PixelTriangles::Source source{texels, pitch, w, h, format == SDL_PIXELFORMAT_RGBA32};
            return PixelTriangles::Draw(pixels, clip, source, vertices_.data() + c.firstVertex,
                                        int(c.vertexCount), indices_.data() + c.firstIndex,
                                        int(c.indexCount));
        });
}

// Tells whether two commands draw the same thing. Source and part are left out, as Compare has
// already matched them.
bool DrawList::Same(const DrawList& a, const Command& x, const DrawList& b, const Command& y) {
    if (x.kind != y.kind || x.blend != y.blend || !SameColor(x.color, y.color) || x.texture != y.texture ||
        x.content != y.content || !SDL_RectEquals(&x.bounds, &y.bounds))
        return false;
    if (x.kind != Command::Kind::Geometry) return true;
    // The counts must agree before the bytes are compared, or the comparison could run past the
    // shorter range. Since indices are relative to the command, equal triangles match even when
    // they start at vertex 0 in one list and 40 in the other.
    if (x.vertexCount != y.vertexCount || x.indexCount != y.indexCount) return false;
    return std::memcmp(a.vertices_.data() + x.firstVertex, b.vertices_.data() + y.firstVertex,
                       x.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(a.indices_.data() + x.firstIndex, b.indices_.data() + y.firstIndex,
                       x.indexCount * sizeof(int)) == 0;
}

// Adds to `damage` without resetting it, and returns how many leading commands are identical in
// both lists. For old A B C and new A X B C, A matches, B is found further on so X is marked, then
// B and C pair up: only X is damaged and the result is 1.
size_t DrawList::Compare(const DrawList& previous, const DrawList& next, DamageGrid& damage) {
    const auto& old = previous.commands_;
    const auto& now = next.commands_;
    // Pairs in order (i, j only move forward), so whatever stays unmarked is drawn by the same steps in the
    // same order in both frames. Most frames keep every step in place and need no look-up.
    std::unordered_map<Key, size_t, KeyHash> where;
    bool indexed = false;
    size_t i = 0, j = 0, alike = 0;
    bool prefix = true;
    while (i < old.size() && j < now.size()) {
        if (KeyOf(old[i]) == KeyOf(now[j])) {
            if (!Same(previous, old[i], next, now[j])) {
                // The old box has to be repainted to remove what was there, the new one to show
                // what replaces it.
                damage.Add(old[i].bounds), damage.Add(now[j].bounds);
                prefix = false;
            }
            alike += prefix;
            ++i, ++j;
            continue;
        }
        prefix = false;
        if (!indexed) {
            // `emplace` keeps the first position of a repeated key. A later duplicate may then be
            // marked as both removed and added, which costs extra drawing but misses no change.
            for (size_t k = 0; k < now.size(); ++k) where.emplace(KeyOf(now[k]), k);
            indexed = true;
        }
        // Steps that swap places cannot both pair up. For old A B and new B A, the new B is
        // marked, A pairs with A, and the old B is marked by the loop below, so the changed
        // overlap is redrawn.
        auto found = where.find(KeyOf(old[i]));
        if (found != where.end() && found->second > j)
            damage.Add(now[j++].bounds);  // a step this frame added
        else
            damage.Add(old[i++].bounds);  // a step this frame left out
    }
    for (; i < old.size(); ++i) damage.Add(old[i].bounds);
    for (; j < now.size(); ++j) damage.Add(now[j].bounds);
    return alike;
}

}  // namespace Engine
