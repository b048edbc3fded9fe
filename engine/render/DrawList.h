#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/PixelBlend.h"

namespace Engine {

class DamageGrid;

/// The drawing steps of one frame, recorded rather than drawn, so that two frames can be compared and a
/// picture brought up to date by drawing again only where they differ. Each step remembers who made it
/// (a component and a part number) to pair it with its counterpart in another frame.
class DrawList {
public:
    struct Command {
        enum class Kind : uint8_t { Fill, Copy, Geometry };
        Kind kind = Kind::Fill;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Color color{0, 0, 0, 0};
        SDL_Texture* texture = nullptr;
        /// What the texture shows: a new number whenever a texture is made, so a freed texture's address
        /// taken by another one does not pass for the same picture.
        uint64_t content = 0;
        /// The pixels the step can touch (a fill or copy: exactly its rectangle).
        SDL_Rect bounds{0, 0, 0, 0};
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        const void* source = nullptr;
        uint32_t part = 0;
    };

    void Clear();
    size_t Size() const { return commands_.size(); }
    const Command& At(size_t i) const { return commands_[i]; }
    size_t Triangles() const;

    void Fill(const void* source, uint32_t part, SDL_Rect rect, SDL_Color color, SDL_BlendMode blend);
    void Copy(const void* source, uint32_t part, SDL_Texture* texture, uint64_t content, SDL_Rect dst,
              SDL_Color color, SDL_BlendMode blend);
    /// Triangles with a texture (or none: plain colour); they join the previous step when that is triangles
    /// with the same texture, so they go out in one call. `indices` count from this mesh's first vertex.
    void Geometry(const void* source, uint32_t part, SDL_Texture* texture, uint64_t content,
                  const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    /// Ends the run of triangles that later ones would join.
    void Break() { joinable_ = false; }

    /// Draws steps `from` to `to` (the end: all) into the renderer's current target.
    void Play(SDL_Renderer* renderer, size_t from = 0, size_t to = SIZE_MAX) const;
    /// Draws the steps from `from` on that touch `clip`, clipped to it. With `pixels` (the renderer's current
    /// target, a software one), the steps SDL blends slowest are blended there directly, to the same bytes.
    void PlayWithin(SDL_Renderer* renderer, SDL_Rect clip, size_t from = 0,
                    const PixelTarget* pixels = nullptr) const;

    /// Marks in `damage` every pixel where drawing `next` may give another colour than drawing `previous`:
    /// steps are paired in order by who made them, and a step without a partner, or unlike its partner,
    /// marks both its rectangles. Returns how many steps both lists begin with alike.
    static size_t Compare(const DrawList& previous, const DrawList& next, DamageGrid& damage);

private:
    void PlayOne(SDL_Renderer* renderer, const Command& c) const;
    /// Draws `c` into `pixels` itself when it is a step PixelBlend draws; false when SDL should draw it.
    bool DrawDirectly(SDL_Renderer* renderer, const Command& c, const PixelTarget& pixels,
                      SDL_Rect clip) const;
    bool DrawTrianglesDirectly(SDL_Renderer* renderer, const Command& c, const PixelTarget& pixels,
                               SDL_Rect clip) const;
    static bool Same(const DrawList& a, const Command& x, const DrawList& b, const Command& y);

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool joinable_ = false;
};

}  // namespace Engine
